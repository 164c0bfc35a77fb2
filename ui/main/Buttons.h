#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace torvela {

// The eleven picture buttons of frmMain, in the order of their indices.
enum class Button {
    OpenUrl,
    CopyUrl,
    NewItem,
    DeleteItem,
    SaveItem,
    CopyCustom1,
    CopyCustom2,
    ClearClipboard,
    ShowComment,
    WriteShortcut,
    ShowVersion,
};

inline constexpr std::size_t kButtonCount = static_cast<std::size_t>(Button::ShowVersion) + 1;

// One of something for each button, indexed by it.
template <typename T>
using PerButton = std::array<T, kButtonCount>;

constexpr std::size_t IndexOf(Button button) {
    return static_cast<std::size_t>(button);
}

// The button a click's index names; nothing for an index out of range.
constexpr std::optional<Button> ButtonAtIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kButtonCount) {
        return std::nullopt;
    }
    return static_cast<Button>(index);
}

}  // namespace torvela
