#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "ui/Texts.h"
#include "ui/main/Buttons.h"
#include "ui/pictures/PictureName.h"

// Where everything of frmMain sits, in twips from the top-left corner of the client area.
namespace torvela::main_layout {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kClientWidth = 6975;
inline constexpr int kClientHeight = 5550;

// Windowed controls.
inline constexpr Box kTitleBox{3000, 120, 3855, 270};
inline constexpr Box kUrlBox{3000, 480, 3495, 270};
inline constexpr std::array<Box, 4> kCustomBoxes{{
    {3000, 960, 975, 270},
    {4080, 960, 2415, 270},
    {3000, 1320, 975, 270},
    {4080, 1320, 2415, 270},
}};
inline constexpr std::array<std::string_view, 4> kCustomTags = {
    texts::kCustom1TitleHint, texts::kCustom1ValueHint, texts::kCustom2TitleHint,
    texts::kCustom2ValueHint};
inline constexpr Box kCommentBox{3000, 1800, 3855, 3015};
inline constexpr Box kItemList{120, 120, 2775, 5100};
inline constexpr Box kStatusBar{0, 5295, 6975, 255};
// The status bar's panels, from its top-left corner: the full height of the bar but for a
// pixel above, so that a 9-point line has room inside their sunken frames.
inline constexpr Box kHintPanel{15, 15, 5490, 240};
inline constexpr Box kPositionPanel{5535, 15, 1440, 240};

// What each picture button shows at start-up, where it has no picture in the layout.
enum class StartupPicture {
    Layout,             // the picture of the layout
    WindowIcon,         // the main window's icon
    CopyUrlPicture,     // the picture of the URL's copy button
    CommentWindowIcon,  // the comment window's icon
};

// Where a picture button sits, what its hover hint says and which picture it shows.
struct PictureButton {
    int left;
    int top;
    std::string_view tag;                // the hover hint
    std::optional<PictureName> picture;  // in the layout
    StartupPicture startup;
};

inline constexpr int kButtonSize = 240;

inline constexpr PerButton<PictureButton> kButtons = {{
    {3000, 4920, texts::kOpenUrlHint, std::nullopt, StartupPicture::WindowIcon},
    {6600, 480, texts::kCopyUrlHint, PictureName::Copy, StartupPicture::Layout},
    {3480, 4920, texts::kNewItemHint, PictureName::New, StartupPicture::Layout},
    {3840, 4920, texts::kDeleteItemHint, PictureName::Delete, StartupPicture::Layout},
    {4320, 4920, texts::kSaveItemHint, PictureName::Save, StartupPicture::Layout},
    {6600, 960, texts::kCopyCustom1Hint, std::nullopt, StartupPicture::CopyUrlPicture},
    {6600, 1320, texts::kCopyCustom2Hint, std::nullopt, StartupPicture::CopyUrlPicture},
    {4800, 4920, texts::kClearClipboardHint, PictureName::Clear, StartupPicture::Layout},
    {5160, 4920, texts::kShowCommentHint, std::nullopt, StartupPicture::CommentWindowIcon},
    {5520, 4920, texts::kWriteShortcutHint, PictureName::Shortcut, StartupPicture::Layout},
    {6600, 4920, texts::kShowVersionHint, PictureName::Version, StartupPicture::Layout},
}};

// The highlight under the hovered button: one pixel larger than a button each way, parked
// beyond the right edge of the client area (its Left when no button is hovered).
inline constexpr Box kHighlight{7080, 4920, 255, 255};
inline constexpr int kParkedLeft = kHighlight.left;

// Etched separators: in each pair a 1-pixel light line over a 2-pixel dark one.
struct Line {
    int x1;
    int y1;
    int x2;
    int y2;
    bool light;
};

inline constexpr std::array<Line, 10> kLines = {{
    {3000, 840, 6840, 840, true},
    {6840, 840, 3000, 840, false},
    {3000, 1680, 6840, 1680, true},
    {6840, 1680, 3000, 1680, false},
    {3360, 4920, 3360, 5160, true},
    {3360, 5160, 3360, 4920, false},
    {4200, 4920, 4200, 5160, true},
    {4200, 4920, 4200, 5160, false},
    {4680, 4920, 4680, 5160, true},
    {4680, 4920, 4680, 5160, false},
}};

// A credit line the status bar covers whole.
inline constexpr Box kSecretLabel{120, 5400, 1455, 135};
inline constexpr std::string_view kSecretText = "Torvela Project";

// The windowless elements from the lowest up; windowed controls lie over all of them.
enum class Element { Line, Highlight, Button, Label };

struct PaintStep {
    Element element;
    std::size_t index;
};

inline constexpr std::array<PaintStep, 23> kPaintOrder = {{
    {Element::Line, 9},
    {Element::Line, 7},
    {Element::Highlight, 0},
    {Element::Line, 1},
    {Element::Line, 0},
    {Element::Line, 3},
    {Element::Line, 2},
    {Element::Button, IndexOf(Button::CopyCustom1)},
    {Element::Button, IndexOf(Button::CopyCustom2)},
    {Element::Button, IndexOf(Button::OpenUrl)},
    {Element::Button, IndexOf(Button::CopyUrl)},
    {Element::Button, IndexOf(Button::NewItem)},
    {Element::Button, IndexOf(Button::DeleteItem)},
    {Element::Line, 6},
    {Element::Button, IndexOf(Button::ClearClipboard)},
    {Element::Button, IndexOf(Button::SaveItem)},
    {Element::Line, 5},
    {Element::Line, 4},
    {Element::Button, IndexOf(Button::ShowComment)},
    {Element::Line, 8},
    {Element::Label, 0},
    {Element::Button, IndexOf(Button::WriteShortcut)},
    {Element::Button, IndexOf(Button::ShowVersion)},
}};

}  // namespace torvela::main_layout
