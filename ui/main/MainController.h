#pragma once

#include "platform/DesktopServices.h"
#include "store/ItemStore.h"
#include "ui/main/MainControls.h"

namespace torvela {

// Start-up, the refilling of the item list, the display of the selected item and the end of the
// program. The edit boxes hold the only working copy of the selected item.
class MainController {
  public:
    MainController(const MainControls& controls, const ItemStore& store, DesktopServices& desktop);

    void Form_Load();
    void Form_Unload();

    // The selection display: the list raises it for every selection by the user or the program.
    void lstMain_Click();

    // Refills the item list from the data folder and shows its first entry.
    void ReloadItemList();

    // As ReloadItemList; a folder left with no item gets "新規データ" first, so that the list is
    // never empty.
    void ReloadItemListKeepingAnItem();

    int LoadCount() const { return loadCount_; }

  private:
    void ShowPosition();

    MainControls controls_;
    const ItemStore& store_;
    DesktopServices& desktop_;
    int loadCount_ = 0;
};

}  // namespace torvela
