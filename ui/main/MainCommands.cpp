#include "ui/main/MainCommands.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "store/FileNames.h"
#include "store/ItemFormat.h"
#include "ui/Texts.h"
#include "ui/main/ReasonLine.h"

namespace torvela {
namespace {

constexpr int kHintPanel = 1;

std::string UnreadableSavePrompt(SystemError error) {
    return texts::kUnreadableSavePrompt + ReasonLine(error);
}

std::string CannotCheckSavePrompt(SystemError error) {
    return texts::kCannotCheckSavePrompt + ReasonLine(error);
}

std::string DeleteFailedPrompt(SystemError error) {
    return texts::kDeleteFailedPrompt + ReasonLine(error);
}

std::string NewItemFailedPrompt(SystemError error) {
    return texts::kNewItemFailedPrompt + ReasonLine(error);
}

// A save or shortcut the disk refused: no character of the user's to look for.
std::string ItemWriteFailedPrompt(SystemError error) {
    return texts::kItemWriteFailedPrompt + ReasonLine(error);
}

std::string ShortcutFailedPrompt(const std::string& path, SystemError error) {
    return texts::kShortcutFailedPrompt + path + "\r\n" + ReasonLine(error);
}

std::string Done(const StoredName& title, const char* end) {
    return texts::kDoneStart + ShownTitle(title.Bytes()) + end;
}

}  // namespace

MainCommands::MainCommands(const MainControls& controls, const ItemStore& store,
                           const ShortcutWriter& shortcuts, CommentWindow& commentWindow,
                           DesktopServices& desktop, MainController& controller)
    : controls_(controls),
      store_(store),
      shortcuts_(shortcuts),
      commentWindow_(commentWindow),
      desktop_(desktop),
      controller_(controller) {}

void MainCommands::imgButton_Click(int index) {
    desktop_.Beep();
    if (const std::optional<Button> button = ButtonAtIndex(index)) {
        Run(*button);
    }
}

void MainCommands::Run(Button button) {
    switch (button) {
        case Button::OpenUrl:
            desktop_.ShellOpen(controls_.txtURL.Text());
            return;
        case Button::CopyUrl:
            CopyToClipboard(controls_.txtURL, false);
            return;
        case Button::NewItem:
            NewItem();
            return;
        case Button::DeleteItem:
            DeleteItem();
            return;
        case Button::SaveItem:
            SaveItem();
            return;
        case Button::CopyCustom1:
            CopyToClipboard(*controls_.txtCustom[custom::Field1Value], false);
            return;
        case Button::CopyCustom2:
            // A masked value is a password: keep it out of clipboard histories.
            CopyToClipboard(*controls_.txtCustom[custom::Field2Value],
                            !controls_.txtCustom[custom::Field2Value]->PasswordChar().empty());
            return;
        case Button::ClearClipboard:
            desktop_.ClearClipboard();
            return;
        case Button::ShowComment:
            commentWindow_.ShowComment(controls_.txtTitle.Text(), controls_.txtText.Text());
            return;
        case Button::WriteShortcut:
            WriteShortcut();
            return;
        case Button::ShowVersion:
            commentWindow_.ShowVersionInfo();
            return;
    }
}

void MainCommands::lstMain_Click() {
    const int index = controls_.lstMain.ListIndex();
    if (index < 0 || index == controller_.ShownIndex()) {
        return;
    }
    if (givingUp_ || !controller_.HasEdits()) {
        controller_.ShowSelectedItem();
        return;
    }
    const StoredName chosen = controls_.lstMain.List(index);
    // The shown entry is selected again while the question is open: a save writes the boxes
    // into the file of the selected entry.
    controls_.lstMain.SetListIndex(controller_.ShownIndex());
    if (KeepOrGiveUpEdits()) {
        SelectEntry(chosen);
    }
}

bool MainCommands::Form_QueryUnload() {
    return KeepOrGiveUpEdits();
}

bool MainCommands::KeepOrGiveUpEdits() {
    if (!controller_.HasEdits()) {
        return true;
    }
    switch (desktop_.ShowMessageBox(texts::kSaveChangesPrompt,
                                    MessageStyle::YesNoCancelQuestionCancelDefault,
                                    texts::kConfirmTitle)) {
        case Answer::Yes:
            return SaveItem();
        case Answer::No:
            return true;
        case Answer::Ok:
        case Answer::Cancel:
            break;
    }
    return false;
}

// After a save the list was filled again, and the entry may stand elsewhere, or be gone.
void MainCommands::SelectEntry(const StoredName& name) {
    for (int i = 0; i < controls_.lstMain.ListCount(); ++i) {
        if (controls_.lstMain.List(i) == name) {
            givingUp_ = true;
            controls_.lstMain.SetListIndex(i);
            givingUp_ = false;
            return;
        }
    }
}

// In the hint panel, where the next hint replaces it.
void MainCommands::TellDone(const std::string& text) {
    controls_.staMain.SetPanelText(kHintPanel, text);
}

void MainCommands::lstMain_DblClick() {
    if (HasSelection()) {
        desktop_.ShellOpen(store_.ReadStoredUrl(SelectedTitle()));
    }
}

bool MainCommands::HasSelection() const {
    return controls_.lstMain.ListIndex() >= 0;
}

StoredName MainCommands::SelectedTitle() const {
    return controls_.lstMain.List(controls_.lstMain.ListIndex());
}

void MainCommands::CopyToClipboard(const TextBox& box, bool secret) {
    const std::string text = box.Text();
    if (text.empty()) {
        return;
    }
    desktop_.ClearClipboard();
    if (secret) {
        desktop_.SetClipboardSecret(text);
    } else {
        desktop_.SetClipboardText(text);
    }
}

// A title with a separator writes nothing and says nothing, as a refused title always has; one
// or a URL holding what the file cannot hold is refused as a save is, and a file the disk would
// not take is said to be so.
void MainCommands::WriteShortcut() {
    const std::string title = controls_.txtTitle.Text();
    const SaveResult written = shortcuts_.WriteShortcut(title, controls_.txtURL.Text());
    if (written.outcome == SaveOutcome::Written) {
        TellDone(texts::kShortcutWrittenStart + title + ".url" + texts::kCreatedEnd);
    } else if (written.outcome == SaveOutcome::Unencodable) {
        desktop_.ShowMessageBox(texts::kSaveFailedPrompt, MessageStyle::ErrorOk,
                                texts::kSaveFailedTitle);
        PointAtUnstorable({&controls_.txtTitle, &controls_.txtURL});
    } else if (written.error) {
        desktop_.ShowMessageBox(ShortcutFailedPrompt(shortcuts_.ShortcutPath(title), written.error),
                                MessageStyle::ErrorOk, texts::kWriteFailedTitle);
    }
}

bool MainCommands::Confirm(const char* prompt) {
    return desktop_.ShowMessageBox(prompt, MessageStyle::YesNoQuestionNoDefault,
                                   texts::kConfirmTitle) == Answer::Yes;
}

void MainCommands::NewItem() {
    if (!KeepOrGiveUpEdits()) {
        return;
    }
    const Item newItem = NewItemTemplate();
    const fs::Lookup exists = store_.HasItem(newItem.Title);
    if (exists.error) {
        // What is there cannot be told, so nothing is put over it.
        ShowNewItemFailed(exists.error);
        return;
    }
    if (exists.found) {
        // Shown, the file may have been rewritten elsewhere since, even back to the template's
        // fields: the user is told so rather than that it merely exists.
        const ChangeCheck shown = controller_.ShownStoredName() == newItem.Title
                                      ? controller_.ShownItemChange()
                                      : ChangeCheck{FileChange::Gone};
        if (shown.change == FileChange::Unknown) {
            ShowNewItemFailed(shown.error);
            return;
        }
        if (shown.change == FileChange::Changed) {
            if (!Confirm(texts::kChangedElsewherePrompt)) {
                return;
            }
        } else if (!(store_.ReadItem(newItem.Title).item == newItem) &&
                   !Confirm(texts::kOverwriteNewItemPrompt)) {
            return;
        }
    }
    if (const SaveResult created = store_.CreateNewItem();
        created.outcome != SaveOutcome::Written) {
        ShowNewItemFailed(created.error);
        return;
    }
    // A listing that fails part-way shows what it read; the new item is written either way.
    static_cast<void>(controller_.ReloadItemList());
    TellDone(Done(newItem.Title, texts::kCreatedEnd));
}

// Without a selection there is no stored title: the empty one would name the item ".txt".
void MainCommands::DeleteItem() {
    if (!HasSelection()) {
        return;
    }
    if (!Confirm(texts::kDeletePrompt)) {
        return;
    }
    const StoredName title = SelectedTitle();
    const RemoveResult removed = store_.RemoveItem(title);
    if (removed.outcome != RemoveOutcome::Removed) {
        desktop_.ShowMessageBox(DeleteFailedPrompt(removed.error), MessageStyle::ErrorOk,
                                texts::kDeleteFailedTitle);
        // A file that is still there keeps its entry; one another program removed must not.
        if (removed.outcome != RemoveOutcome::NotFound) {
            return;
        }
    }
    // A listing that fails now leaves the list as far as it was read; nothing is written. The
    // last item gone, the template that takes its place may be refused like any write.
    const std::optional<FolderProblem> problem = controller_.ReloadItemListKeepingAnItem();
    if (problem && problem->step == FolderProblem::Step::Write) {
        ShowNewItemFailed(problem->error);
    } else if (removed.outcome == RemoveOutcome::Removed) {
        TellDone(Done(title, texts::kDeletedEnd));
    }
}

void MainCommands::ShowNewItemFailed(SystemError error) {
    desktop_.ShowMessageBox(NewItemFailedPrompt(error), MessageStyle::ErrorOk,
                            texts::kWriteFailedTitle);
}

bool MainCommands::SaveItem() {
    if (!HasSelection()) {
        return false;
    }
    // Boxes that hold less than the file would replace the rest of it, unseen.
    switch (controller_.ShownItemState()) {
        case ReadState::Whole:
            break;
        case ReadState::Cut:
            desktop_.ShowMessageBox(texts::kShownInPartSavePrompt, MessageStyle::ErrorOk,
                                    texts::kSaveFailedTitle);
            return false;
        case ReadState::Unreadable:
            desktop_.ShowMessageBox(UnreadableSavePrompt(controller_.ShownReadError()),
                                    MessageStyle::ErrorOk, texts::kSaveFailedTitle);
            return false;
    }
    // Another program's newer content is never replaced unasked, and a file it removed or
    // renamed is not brought back under the name it gave up.
    const ChangeCheck change = controller_.ShownItemChange();
    switch (change.change) {
        case FileChange::Unchanged:
            break;
        case FileChange::Unknown:
            desktop_.ShowMessageBox(CannotCheckSavePrompt(change.error), MessageStyle::ErrorOk,
                                    texts::kSaveFailedTitle);
            return false;
        case FileChange::Changed:
            if (!Confirm(texts::kChangedElsewherePrompt)) {
                return false;
            }
            break;
        case FileChange::Gone:
            desktop_.ShowMessageBox(texts::kGoneSavePrompt, MessageStyle::ErrorOk,
                                    texts::kSaveFailedTitle);
            return false;
    }
    const StoredName storedTitle = SelectedTitle();
    SaveContent content = controller_.ContentToSave(storedTitle);
    const Item& item = content.item;
    const SaveResult saved = store_.SaveItem(storedTitle, item, std::move(content.asRead));
    switch (saved.outcome) {
        case SaveOutcome::Written:
            // A listing that fails part-way shows what it read; the item is saved either way.
            static_cast<void>(controller_.ReloadItemList());
            TellDone(Done(item.Title, texts::kSavedEnd));
            return true;
        case SaveOutcome::Failed:
        case SaveOutcome::RenamedNotWritten:
            desktop_.ShowMessageBox(ItemWriteFailedPrompt(saved.error), MessageStyle::ErrorOk,
                                    texts::kWriteFailedTitle);
            // Renamed, the item shows under its new title with its former content; otherwise the
            // boxes keep the edits for another try.
            if (saved.outcome == SaveOutcome::RenamedNotWritten) {
                // The failure is told already; a listing that fails too shows what it read.
                static_cast<void>(controller_.ReloadItemList());
            }
            return false;
        case SaveOutcome::NotFound:
            // Gone between the check above and the write.
            desktop_.ShowMessageBox(texts::kGoneSavePrompt, MessageStyle::ErrorOk,
                                    texts::kSaveFailedTitle);
            return false;
        case SaveOutcome::TitleTaken:
        case SaveOutcome::TitleRefused:
        case SaveOutcome::Unencodable:
            desktop_.ShowMessageBox(texts::kSaveFailedPrompt, MessageStyle::ErrorOk,
                                    texts::kSaveFailedTitle);
            PointAtRefusal(saved.outcome);
            return false;
    }
    return false;
}

// Where the message leaves the user to look: the title for a name that cannot be used, else the
// first box (in tab order) holding a character the item file cannot keep, that character
// selected.
void MainCommands::PointAtRefusal(SaveOutcome outcome) {
    if (outcome == SaveOutcome::TitleTaken || outcome == SaveOutcome::TitleRefused) {
        controls_.txtTitle.SetFocus();
        return;
    }
    if (outcome != SaveOutcome::Unencodable) {
        return;
    }
    if (!PointAtUnstorable({&controls_.txtURL, controls_.txtCustom[custom::Field1Title],
                            controls_.txtCustom[custom::Field1Value],
                            controls_.txtCustom[custom::Field2Title],
                            controls_.txtCustom[custom::Field2Value], &controls_.txtText})) {
        // Only a NUL in the title is left to refuse.
        controls_.txtTitle.SetFocus();
    }
}

// The first of the boxes (in tab order) holding a character the file cannot keep gets the focus,
// that character selected; false when none does.
bool MainCommands::PointAtUnstorable(std::initializer_list<TextBox*> boxes) {
    for (TextBox* box : boxes) {
        if (const std::optional<TextSpan> at =
                FindUnstorable(box->Text(), box != &controls_.txtText)) {
            box->SetFocus();
            box->Select(at->start, at->length);
            return true;
        }
    }
    return false;
}

}  // namespace torvela
