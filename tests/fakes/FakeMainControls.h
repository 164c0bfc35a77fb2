#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/Item.h"
#include "tests/fakes/FakeForm.h"
#include "tests/fakes/FakeListBox.h"
#include "tests/fakes/FakeStatusBar.h"
#include "tests/fakes/FakeTextBox.h"
#include "ui/LineBreaks.h"
#include "ui/main/MainControls.h"

namespace torvela {

// The controls of frmMain as fakes.
struct FakeMainControls {
    FakeForm frmMain;
    FakeListBox lstMain;
    FakeTextBox txtTitle;
    FakeTextBox txtURL;
    std::array<FakeTextBox, 4> txtCustom;
    FakeTextBox txtText{FakeTextBox::Lines::Multi};
    FakeStatusBar staMain;

    MainControls Controls() {
        return {frmMain,
                lstMain,
                txtTitle,
                txtURL,
                {&txtCustom[custom::Field1Title], &txtCustom[custom::Field1Value],
                 &txtCustom[custom::Field2Title], &txtCustom[custom::Field2Value]},
                txtText,
                staMain};
    }

    // What the seven item boxes hold, in the order of Fields().
    std::vector<std::string> Boxes() const {
        return {txtTitle.Text(),
                txtURL.Text(),
                txtCustom[custom::Field1Title].Text(),
                txtCustom[custom::Field1Value].Text(),
                txtCustom[custom::Field2Title].Text(),
                txtCustom[custom::Field2Value].Text(),
                txtText.Text()};
    }
};

// The item's fields in the order of the boxes that show them.
inline std::vector<std::string> Fields(const Item& item) {
    return {item.Title.Bytes(), item.URL,          item.Custom1Title, item.Custom1Value,
            item.Custom2Title,  item.Custom2Value, item.Comment};
}

// As the boxes hold them: the comment box gives its line breaks back as CR LF.
inline std::vector<std::string> ShownFields(const Item& item) {
    std::vector<std::string> fields = Fields(item);
    fields.back() = WithCrLfLineBreaks(fields.back());
    return fields;
}

}  // namespace torvela
