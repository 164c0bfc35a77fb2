#pragma once

#include <initializer_list>

#include "platform/DesktopServices.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "ui/comment/CommentWindow.h"
#include "ui/main/Buttons.h"
#include "ui/main/MainController.h"
#include "ui/main/MainControls.h"

namespace torvela {

// The commands behind the eleven buttons and the double click on the item list. The selected
// entry's text is the title the shown item is stored under; the title box may differ from it.
class MainCommands {
  public:
    MainCommands(const MainControls& controls, const ItemStore& store,
                 const ShortcutWriter& shortcuts, CommentWindow& commentWindow,
                 DesktopServices& desktop, MainController& controller);

    // The click's index as the window reports it; one out of range only beeps.
    void imgButton_Click(int index);
    void lstMain_DblClick();

    // The list's click, for every selection: another entry than the one shown is shown only once
    // the edits in the boxes are saved or given up; otherwise the shown entry is selected again.
    void lstMain_Click();

    // Whether the window may close: true once the edits are saved or given up.
    bool Form_QueryUnload();

  private:
    // Asks before the edits in the boxes are thrown away; true to go on, with them saved or
    // given up; false to keep them, and everything else, as it is.
    bool KeepOrGiveUpEdits();
    // Selects the entry of that stored name, if the list still has one.
    void SelectEntry(const StoredName& name);
    void TellDone(const std::string& text);
    void Run(Button button);
    void CopyToClipboard(const TextBox& box, bool secret);
    void WriteShortcut();
    void NewItem();
    void DeleteItem();
    void ShowNewItemFailed(SystemError error);
    // True when the item was written.
    bool SaveItem();
    bool Confirm(const char* prompt);
    void PointAtRefusal(SaveOutcome outcome);
    bool PointAtUnstorable(std::initializer_list<TextBox*> boxes);
    bool HasSelection() const;
    StoredName SelectedTitle() const;

    MainControls controls_;
    const ItemStore& store_;
    const ShortcutWriter& shortcuts_;
    CommentWindow& commentWindow_;
    DesktopServices& desktop_;
    MainController& controller_;
    bool givingUp_ = false;  // the next selection shows its entry whatever the boxes hold
};

}  // namespace torvela
