#pragma once

#include <array>
#include <string_view>

#include "ui/Texts.h"
#include "ui/main/MainControls.h"
#include "ui/main/MainLayout.h"

// What a screen reader calls the list and each box of frmMain: the hint the pointer shows over it,
// so that hearing and pointing name a control alike. The picture buttons are named by their Tags
// in the layout.
namespace torvela::control_names {

struct ControlName {
    std::string_view control;  // the name the window gives the widget
    std::string_view name;
};

inline constexpr std::array<ControlName, 8> kControlNames = {{
    {"lstMain", texts::kListHint},
    {"txtTitle", texts::kTitleHint},
    {"txtURL", texts::kUrlHint},
    {"txtCustom0", main_layout::kCustomTags[custom::Field1Title]},
    {"txtCustom1", main_layout::kCustomTags[custom::Field1Value]},
    {"txtCustom2", main_layout::kCustomTags[custom::Field2Title]},
    {"txtCustom3", main_layout::kCustomTags[custom::Field2Value]},
    {"txtText", texts::kCommentHint},
}};

}  // namespace torvela::control_names
