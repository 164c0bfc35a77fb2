#include "ui/main/MainController.h"

#include <array>
#include <string>
#include <string_view>

namespace torvela {
namespace {

constexpr int kPositionPanel = 2;

// Custom field 2 titles that mask its value, compared exactly.
constexpr std::array<std::string_view, 3> kPasswordTitles = {"パスワード", "PASS", "PASSWORD"};

bool NamesPassword(const std::string& title) {
    for (std::string_view word : kPasswordTitles) {
        if (title == word) {
            return true;
        }
    }
    return false;
}

}  // namespace

MainController::MainController(const MainControls& controls, const ItemStore& store,
                               DesktopServices& desktop)
    : controls_(controls), store_(store), desktop_(desktop) {}

void MainController::Form_Load() {
    store_.CreateDataFolder();
    ReloadItemListKeepingAnItem();
    if (controls_.lstMain.ListCount() > 0) {
        controls_.lstMain.SetListIndex(0);
        ShowPosition();
    }
}

void MainController::Form_Unload() {
    desktop_.EndProgram();
}

void MainController::ReloadItemList() {
    loadCount_ = 0;
    controls_.lstMain.Clear();
    for (const std::string& title : store_.ListTitles()) {
        controls_.lstMain.AddItem(title);
        ++loadCount_;
    }
    if (controls_.lstMain.ListCount() > 0) {
        // Selecting the first entry fills the title, URL and comment boxes.
        controls_.lstMain.SetListIndex(0);
        return;
    }
    controls_.txtTitle.SetText({});
    controls_.txtURL.SetText({});
    controls_.txtText.SetText({});
}

void MainController::ReloadItemListKeepingAnItem() {
    // The folder is listed once; only a folder with nothing to list is listed again.
    ReloadItemList();
    if (controls_.lstMain.ListCount() == 0) {
        store_.CreateNewItem();
        ReloadItemList();
    }
}

void MainController::lstMain_Click() {
    const int index = controls_.lstMain.ListIndex();
    if (index < 0) {
        return;
    }
    const std::string title = controls_.lstMain.List(index);
    controls_.txtTitle.SetText(title);
    // Every box below is filled whatever the file holds, so none is emptied first: each fill
    // lays out its text anew.
    const Item item = store_.ReadItem(title);
    controls_.txtURL.SetText(item.URL);
    controls_.txtCustom[0]->SetText(item.Custom1Title);
    controls_.txtCustom[1]->SetText(item.Custom1Value);
    controls_.txtCustom[2]->SetText(item.Custom2Title);
    controls_.txtCustom[3]->SetText(item.Custom2Value);
    controls_.txtText.SetText(item.Comment);
    controls_.txtCustom[3]->SetPasswordChar(NamesPassword(controls_.txtCustom[2]->Text()) ? "*"
                                                                                          : "");
    ShowPosition();
}

void MainController::ShowPosition() {
    const int index = controls_.lstMain.ListIndex();
    controls_.staMain.SetPanelText(
        kPositionPanel,
        std::to_string(index + 1) + "/" + std::to_string(controls_.lstMain.ListCount()));
}

}  // namespace torvela
