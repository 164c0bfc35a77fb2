#pragma once

#include <array>

#include "tests/fakes/FakeListBox.h"
#include "tests/fakes/FakeStatusBar.h"
#include "tests/fakes/FakeTextBox.h"
#include "ui/main/MainControls.h"

namespace torvela {

// The controls of frmMain as fakes.
struct FakeMainControls {
    FakeListBox lstMain;
    FakeTextBox txtTitle;
    FakeTextBox txtURL;
    std::array<FakeTextBox, 4> txtCustom;
    FakeTextBox txtText;
    FakeStatusBar staMain;

    MainControls Controls() {
        return {lstMain, txtTitle,
                txtURL,  {&txtCustom[0], &txtCustom[1], &txtCustom[2], &txtCustom[3]},
                txtText, staMain};
    }
};

}  // namespace torvela
