#include "ui/main/MainController.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "store/FileNames.h"
#include "store/Utf8.h"
#include "ui/LineBreaks.h"
#include "ui/Texts.h"
#include "ui/main/BoxBounds.h"
#include "ui/main/ReasonLine.h"

namespace torvela {
namespace {

constexpr int kPositionPanel = 2;

// Custom field 2 titles that mask its value, compared exactly.
constexpr std::array<std::string_view, 3> kPasswordTitles = {"パスワード", "PASS", "PASSWORD"};

// Ends the comment of an item shown in part, as the store marks one it read in part.
constexpr std::string_view kPartMark = kReplacementCharacter;

bool NamesPassword(const std::string& title) {
    for (std::string_view word : kPasswordTitles) {
        if (title == word) {
            return true;
        }
    }
    return false;
}

std::string FolderProblemText(const FolderProblem& problem, const std::string& folder) {
    std::string what;
    switch (problem.step) {
        case FolderProblem::Step::Create:
            what = texts::kFolderCreateFailed;
            break;
        case FolderProblem::Step::List:
            what = texts::kFolderListFailed;
            break;
        case FolderProblem::Step::Write:
            what = texts::kFolderWriteFailed;
            break;
    }
    std::string text = what + "\r\n" + folder;
    if (problem.error) {
        text += "\r\n" + ReasonLine(problem.error);
    }
    return text;
}

// Shown in the comment box in place of an item that could not be read, so the empty boxes are
// never taken for the item itself.
std::string UnreadableMark(SystemError error) {
    return texts::kUnreadableMarkStart + ReasonLine(error) + texts::kUnreadableMarkEnd;
}

}  // namespace

MainController::MainController(const MainControls& controls, const ItemStore& store,
                               const ShortcutWriter& shortcuts, DesktopServices& desktop)
    : controls_(controls), store_(store), shortcuts_(shortcuts), desktop_(desktop) {}

void MainController::Form_Load() {
    std::optional<FolderProblem> problem;
    if (const SystemError error = store_.CreateDataFolder()) {
        problem = FolderProblem{FolderProblem::Step::Create, error};
    }
    // One listing serves the list and the clean-up: a large folder takes a while to list.
    TitleListing listing = store_.ListTitles();
    store_.RemoveLeftovers(listing);
    shortcuts_.RemoveLeftovers();
    const std::optional<FolderProblem> listed = ShowListingKeepingAnItem(std::move(listing));
    if (!problem) {
        problem = listed;
    }
    if (!problem) {
        if (const SystemError error = store_.CheckWritable()) {
            problem = FolderProblem{FolderProblem::Step::Write, error};
        }
    }
    if (controls_.lstMain.ListCount() > 0) {
        controls_.lstMain.SetListIndex(0);
        ShowPosition();
    }
    if (problem) {
        desktop_.ShowMessageBox(FolderProblemText(*problem, store_.DataFolder()),
                                MessageStyle::ErrorOk, texts::kFolderProblemTitle);
    }
}

void MainController::Form_Unload() {
    desktop_.EndProgram();
}

SystemError MainController::ReloadItemList() {
    return ShowListing(store_.ListTitles());
}

// The names move into the list in one go: a large folder's would otherwise be copied, freed
// again and added one call at a time.
SystemError MainController::ShowListing(TitleListing listing) {
    // Whatever the boxes hold now was saved or given up: a refill shows the stored state.
    shownIndex_ = -1;
    controls_.lstMain.Fill(std::move(listing.titles));
    if (controls_.lstMain.ListCount() > 0) {
        // Selecting the first entry fills the title, URL and comment boxes.
        controls_.lstMain.SetListIndex(0);
        return listing.error;
    }
    controls_.txtTitle.SetText({});
    controls_.txtURL.SetText({});
    controls_.txtText.SetText({});
    ShowEditMark();
    return listing.error;
}

std::optional<FolderProblem> MainController::ReloadItemListKeepingAnItem() {
    return ShowListingKeepingAnItem(store_.ListTitles());
}

std::optional<FolderProblem> MainController::ShowListingKeepingAnItem(TitleListing listing) {
    // Only a folder with nothing to list is listed again.
    if (const SystemError error = ShowListing(std::move(listing))) {
        return FolderProblem{FolderProblem::Step::List, error};
    }
    if (controls_.lstMain.ListCount() > 0) {
        return std::nullopt;
    }
    if (const SaveResult created = store_.CreateNewItem();
        created.outcome != SaveOutcome::Written) {
        return FolderProblem{FolderProblem::Step::Write, created.error};
    }
    if (const SystemError error = ReloadItemList()) {
        return FolderProblem{FolderProblem::Step::List, error};
    }
    return std::nullopt;
}

void MainController::ShowSelectedItem() {
    const int index = controls_.lstMain.ListIndex();
    if (index < 0) {
        return;
    }
    displaying_ = true;
    shownIndex_ = index;
    const StoredName title = controls_.lstMain.List(index);
    controls_.txtTitle.SetText(ShownTitle(title.Bytes()));
    // Every box below is filled whatever the file holds, so none is emptied first: each fill
    // lays out its text anew.
    ItemRead read = store_.ReadItem(title);
    shownStoredName_ = title;
    shownFingerprint_ = std::move(read.fingerprint);
    shownError_ = read.error;
    if (read.state == ReadState::Unreadable) {
        read.item.Comment = UnreadableMark(read.error);
    }
    FittedItem fitted = FitToBoxes(std::move(read.item));
    shownState_ = fitted.cut ? ReadState::Cut : read.state;
    if (shownState_ == ReadState::Cut && !fitted.item.Comment.ends_with(kPartMark)) {
        fitted.item.Comment += kPartMark;
    }
    shownItem_ = std::move(fitted.item);
    const Item& item = shownItem_;
    controls_.txtURL.SetText(item.URL);
    controls_.txtCustom[custom::Field1Title]->SetText(item.Custom1Title);
    controls_.txtCustom[custom::Field1Value]->SetText(item.Custom1Value);
    controls_.txtCustom[custom::Field2Title]->SetText(item.Custom2Title);
    controls_.txtCustom[custom::Field2Value]->SetText(item.Custom2Value);
    controls_.txtText.SetText(item.Comment);
    controls_.txtCustom[custom::Field2Value]->SetPasswordChar(
        NamesPassword(controls_.txtCustom[custom::Field2Title]->Text()) ? "*" : "");
    ShowPosition();
    displaying_ = false;
    ShowEditMark();
}

void MainController::txtTitle_Change() {
    ShowEditMark();
}

void MainController::txtURL_Change() {
    ShowEditMark();
}

void MainController::txtCustom_Change(int) {
    ShowEditMark();
}

void MainController::txtText_Change() {
    ShowEditMark();
}

void MainController::ShowEditMark() {
    if (displaying_) {
        return;
    }
    const bool edited = HasEdits();
    if (edited != marked_) {
        marked_ = edited;
        controls_.frmMain.SetModified(edited);
    }
}

bool MainController::HasEdits() const {
    return shownIndex_ >= 0 && torvela::HasEdits(shownStoredName_, shownItem_, Boxes());
}

BoxTexts MainController::Boxes() const {
    return {.title = controls_.txtTitle.Text(),
            .url = controls_.txtURL.Text(),
            .custom1Title = controls_.txtCustom[custom::Field1Title]->Text(),
            .custom1Value = controls_.txtCustom[custom::Field1Value]->Text(),
            .custom2Title = controls_.txtCustom[custom::Field2Title]->Text(),
            .custom2Value = controls_.txtCustom[custom::Field2Value]->Text(),
            .comment = controls_.txtText.Text()};
}

ChangeCheck MainController::ShownItemChange() const {
    if (!shownFingerprint_) {
        return {FileChange::Changed};
    }
    return store_.ChangeSince(shownStoredName_, *shownFingerprint_);
}

SaveContent MainController::ContentToSave(const StoredName& stored) const {
    return torvela::ContentToSave(
        stored, shownItem_, Boxes(),
        shownState_ == ReadState::Whole ? shownFingerprint_ : std::nullopt);
}

void MainController::ShowPosition() {
    const int index = controls_.lstMain.ListIndex();
    controls_.staMain.SetPanelText(
        kPositionPanel,
        std::to_string(index + 1) + "/" + std::to_string(controls_.lstMain.ListCount()));
}

}  // namespace torvela
