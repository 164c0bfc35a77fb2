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

  private:
    void Run(Button button);
    void CopyToClipboard(const TextBox& box, bool secret);
    void WriteShortcut();
    void NewItem();
    void DeleteItem();
    void ShowNewItemFailed(SystemError error);
    void SaveItem();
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
};

}  // namespace torvela
