#pragma once

#include <array>

#include "ui/ListBox.h"
#include "ui/StatusBar.h"
#include "ui/TextBox.h"

namespace torvela {

// The controls of frmMain that the window logic reads and writes.
struct MainControls {
    ListBox& lstMain;
    TextBox& txtTitle;
    TextBox& txtURL;
    std::array<TextBox*, 4> txtCustom;  // custom field 1 title, value, custom field 2 title, value
    TextBox& txtText;
    StatusBar& staMain;
};

}  // namespace torvela
