#pragma once

#include <array>
#include <cstddef>

#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/StatusBar.h"
#include "ui/TextBox.h"

namespace torvela {

// The four boxes of the custom fields, as txtCustom holds them: the order of their tab stops.
namespace custom {
enum Box : std::size_t { Field1Title, Field1Value, Field2Title, Field2Value };
inline constexpr std::size_t kBoxes = 4;
}  // namespace custom

// The controls of frmMain that the window logic reads and writes.
struct MainControls {
    Form& frmMain;
    ListBox& lstMain;
    TextBox& txtTitle;
    TextBox& txtURL;
    std::array<TextBox*, custom::kBoxes> txtCustom;
    TextBox& txtText;
    StatusBar& staMain;
};

}  // namespace torvela
