/*
 * Turns pointer moves into two kinds of feedback: a text in one status bar panel and the place of
 * the highlight shape. Nothing is remembered between moves, so each handler writes its hint
 * afresh. Only Form_MouseMove parks the highlight; the handlers of the list and the boxes change
 * the hint and leave the highlight where it stands.
 */
#include "ui/main/MainHover.h"

#include <string>

#include "ui/Texts.h"
#include "ui/main/MainLayout.h"

namespace torvela {
namespace {

constexpr int kHintPanel = 1;

// With 11 buttons, 10 passes while 11 and -1 do not; the handlers then keep the previous hint.
bool IsIndex(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

void MainHover::SetHint(const std::string& text) {
    controls_.staMain.SetPanelText(kHintPanel, text);
}

void MainHover::Form_MouseMove() {
    // Left alone hides the shape: 7080 twips lies beyond the client width of 6975, so Top may keep
    // its last value.
    controls_.shpButton.SetLeft(main_layout::kParkedLeft);
    SetHint({});
}

void MainHover::imgButton_MouseMove(int index) {
    if (!IsIndex(index, main_layout::kButtons.size())) {
        return;
    }
    const main_layout::PictureButton& button =
        main_layout::kButtons[static_cast<std::size_t>(index)];
    // Each coordinate is written only when it differs: moves within a button touch nothing.
    if (controls_.shpButton.Left() != button.left) {
        controls_.shpButton.SetLeft(button.left);
    }
    if (controls_.shpButton.Top() != button.top) {
        controls_.shpButton.SetTop(button.top);
    }
    SetHint(std::string(button.tag));
}

void MainHover::txtCustom_MouseMove(int index) {
    if (IsIndex(index, main_layout::kCustomTags.size())) {
        SetHint(std::string(main_layout::kCustomTags[static_cast<std::size_t>(index)]));
    }
}

void MainHover::lstMain_MouseMove() {
    SetHint(texts::kListHint);
}

void MainHover::txtTitle_MouseMove() {
    SetHint(texts::kTitleHint);
}

void MainHover::txtURL_MouseMove() {
    SetHint(texts::kUrlHint);
}

void MainHover::txtText_MouseMove() {
    SetHint(texts::kCommentHint);
}

}  // namespace torvela
