#pragma once

#include <optional>
#include <string_view>

#include "platform/DesktopServices.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "ui/main/MainControls.h"
#include "ui/main/SaveContent.h"

namespace torvela {

// Start-up, the refilling of the item list, the display of the selected item and the end of the
// program. The edit boxes hold the only working copy of the selected item.
class MainController {
  public:
    MainController(const MainControls& controls, const ItemStore& store,
                   const ShortcutWriter& shortcuts, DesktopServices& desktop);

    // Shows one message when the data folder cannot be created, listed or written, then
    // whatever could be read.
    void Form_Load();
    void Form_Unload();

    // The selection display: shows the list's selected entry in the boxes. The list's click runs
    // it for every selection (MainCommands::lstMain_Click, which asks first about edits).
    void ShowSelectedItem();

    // The boxes' change events: the caption marks edits that are not saved.
    void txtTitle_Change();
    void txtURL_Change();
    void txtCustom_Change(int index);
    void txtText_Change();

    // Whether a box holds other text than the selection display put there.
    bool HasEdits() const;
    // The entry the boxes show, -1 when none.
    int ShownIndex() const { return shownIndex_; }

    // Refills the item list from the data folder and shows its first entry. Returns the error
    // of a listing that failed part-way (the list then holds what was read).
    SystemError ReloadItemList();

    // As ReloadItemList; a folder listed whole and found with no item gets "新規データ" first, so
    // that the list is never empty. A failed listing writes nothing.
    std::optional<FolderProblem> ReloadItemListKeepingAnItem();

    // How much of the selected item the boxes were filled with: only when they hold the whole of
    // it may a save replace its file with them.
    ReadState ShownItemState() const { return shownState_; }
    // Why the shown item could not be read, when it is Unreadable.
    SystemError ShownReadError() const { return shownError_; }

    // The stored name of the item the boxes were last filled with; empty before the first.
    const StoredName& ShownStoredName() const { return shownStoredName_; }

    // What has become of the shown item's file since the boxes were filled with it; Changed
    // when they were not filled with the whole of it.
    ChangeCheck ShownItemChange() const;

    // What a save of the boxes writes over the shown item, stored under that name.
    SaveContent ContentToSave(const StoredName& stored) const;

  private:
    // ReloadItemList and ReloadItemListKeepingAnItem on a listing already made.
    SystemError ShowListing(TitleListing listing);
    BoxTexts Boxes() const;
    void ShowEditMark();
    std::optional<FolderProblem> ShowListingKeepingAnItem(TitleListing listing);
    void ShowPosition();

    MainControls controls_;
    const ItemStore& store_;
    const ShortcutWriter& shortcuts_;
    DesktopServices& desktop_;
    ReadState shownState_ = ReadState::Whole;
    SystemError shownError_;
    StoredName shownStoredName_;
    std::optional<ItemFingerprint> shownFingerprint_;
    Item shownItem_;  // what the selection display put into the boxes
    int shownIndex_ = -1;
    bool displaying_ = false;  // the boxes are being filled: their changes are no edits
    bool marked_ = false;      // what the caption shows
};

}  // namespace torvela
