// Prints where the main window's layout puts each box, button and status bar panel, one a line:
// its name, then its left, top, width and height in twips of the client area. The journeys read
// this, so that they name what they click and a change of the layout touches only its table.
#include <cstddef>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "ui/main/Buttons.h"
#include "ui/main/MainLayout.h"

namespace {

namespace layout = torvela::main_layout;
using torvela::Button;

// The buttons by the names the window logic gives them.
constexpr std::pair<Button, std::string_view> kButtonNames[] = {
    {Button::OpenUrl, "OpenUrl"},         {Button::CopyUrl, "CopyUrl"},
    {Button::NewItem, "NewItem"},         {Button::DeleteItem, "DeleteItem"},
    {Button::SaveItem, "SaveItem"},       {Button::CopyCustom1, "CopyCustom1"},
    {Button::CopyCustom2, "CopyCustom2"}, {Button::ClearClipboard, "ClearClipboard"},
    {Button::ShowComment, "ShowComment"}, {Button::WriteShortcut, "WriteShortcut"},
    {Button::ShowVersion, "ShowVersion"},
};
static_assert(std::size(kButtonNames) == torvela::kButtonCount);

void Print(std::string_view name, const layout::Box& box) {
    std::cout << name << ' ' << box.left << ' ' << box.top << ' ' << box.width << ' ' << box.height
              << '\n';
}

// A panel's place in the client area rather than in its bar.
layout::Box InStatusBar(const layout::Box& panel) {
    return {layout::kStatusBar.left + panel.left, layout::kStatusBar.top + panel.top, panel.width,
            panel.height};
}

}  // namespace

int main() {
    // The client area, the list and the boxes by the names the window gives its widgets.
    Print("frmMain", {0, 0, layout::kClientWidth, layout::kClientHeight});
    Print("lstMain", layout::kItemList);
    Print("txtTitle", layout::kTitleBox);
    Print("txtURL", layout::kUrlBox);
    for (std::size_t i = 0; i < layout::kCustomBoxes.size(); ++i) {
        Print("txtCustom" + std::to_string(i), layout::kCustomBoxes[i]);
    }
    Print("txtText", layout::kCommentBox);
    Print("staMain", layout::kStatusBar);
    Print("HintPanel", InStatusBar(layout::kHintPanel));
    Print("PositionPanel", InStatusBar(layout::kPositionPanel));
    for (const auto& [button, name] : kButtonNames) {
        const layout::PictureButton& placed = layout::kButtons[torvela::IndexOf(button)];
        Print(name, {placed.left, placed.top, layout::kButtonSize, layout::kButtonSize});
    }
    return std::cout.flush() ? 0 : 1;
}
