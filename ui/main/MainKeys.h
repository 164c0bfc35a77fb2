#pragma once

#include <string_view>

#include "ui/main/Buttons.h"

// The keys that run the buttons' commands, in the portable text Qt reads them in: the keys users
// of other password keepers know where a text box leaves them free (no Ctrl+A, C, V, X, Z, Y, U
// or K, which the boxes use for editing).
namespace torvela::main_keys {

struct ButtonKey {
    std::string_view key;
    bool listOnly;  // in the item list alone: in a box the key edits the text
};

inline constexpr PerButton<ButtonKey> kButtonKeys = {{
    {"Ctrl+O", false},          // open the URL: not Ctrl+Shift+U, which IBus takes for Unicode
    {"Ctrl+Shift+C", false},    // copy the URL
    {"Ctrl+N", false},          // new item
    {"Del", true},              // delete the item
    {"Ctrl+S", false},          // save
    {"Ctrl+B", false},          // copy custom field 1, the login ID
    {"Ctrl+P", false},          // copy custom field 2, the password
    {"Ctrl+Shift+Del", false},  // clear the clipboard
    {"Ctrl+M", false},          // the comment, large
    {"Ctrl+L", false},          // write the shortcut file
    {"F1", false},              // version information
}};

}  // namespace torvela::main_keys
