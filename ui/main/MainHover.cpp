#include "ui/main/MainHover.h"

#include <string>

namespace torvela {
namespace {

constexpr int kHintPanel = 1;

// Beyond the right edge of the client area (6975 twips): out of sight.
constexpr int kParkedLeft = 7080;

bool IsIndex(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

void MainHover::SetHint(const std::string& text) {
    controls_.staMain.SetPanelText(kHintPanel, text);
}

void MainHover::Form_MouseMove() {
    controls_.shpButton.SetLeft(kParkedLeft);
    SetHint({});
}

void MainHover::imgButton_MouseMove(int index) {
    if (!IsIndex(index, controls_.imgButton.size())) {
        return;
    }
    const Image& button = *controls_.imgButton[static_cast<std::size_t>(index)];
    // Each coordinate is written only when it differs: moves within a button touch nothing.
    if (controls_.shpButton.Left() != button.Left()) {
        controls_.shpButton.SetLeft(button.Left());
    }
    if (controls_.shpButton.Top() != button.Top()) {
        controls_.shpButton.SetTop(button.Top());
    }
    SetHint(button.Tag());
}

void MainHover::txtCustom_MouseMove(int index) {
    if (IsIndex(index, controls_.txtCustom.size())) {
        SetHint(controls_.txtCustom[static_cast<std::size_t>(index)]->Tag());
    }
}

void MainHover::lstMain_MouseMove() {
    SetHint("登録されているアイテムのリスト");
}

void MainHover::txtTitle_MouseMove() {
    SetHint("アイテムのタイトル");
}

void MainHover::txtURL_MouseMove() {
    SetHint("アイテムのURL");
}

void MainHover::txtText_MouseMove() {
    SetHint("アイテムのコメント");
}

}  // namespace torvela
