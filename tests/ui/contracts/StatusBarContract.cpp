/*
 * Holds each StatusBar the parameter makes to two panels, numbered 1 and 2, which keep their texts
 * apart from each other and exactly as given.
 */
#include "tests/ui/contracts/StatusBarContract.h"

namespace torvela::contract {
namespace {

TEST_P(StatusBarContract, EachOfTheTwoPanelsKeepsItsOwnPlainText) {
    EXPECT_EQ(bar.PanelText(1), "");
    EXPECT_EQ(bar.PanelText(2), "");

    // The tags must come back as plain characters, not be taken as markup.
    bar.SetPanelText(1, "<b>アイテムの新規作成</b>");
    bar.SetPanelText(2, "32770/32770");
    EXPECT_EQ(bar.PanelText(1), "<b>アイテムの新規作成</b>");
    EXPECT_EQ(bar.PanelText(2), "32770/32770");

    bar.SetPanelText(1, "");
    EXPECT_EQ(bar.PanelText(1), "");
    EXPECT_EQ(bar.PanelText(2), "32770/32770");
}

TEST_P(StatusBarContract, NoOtherPanelTakesText) {
    // A number on either side of the range is ignored and must not spill into panel 1 or 2.
    for (const int panel : {0, 3, -1}) {
        bar.SetPanelText(panel, "x");
        EXPECT_EQ(bar.PanelText(panel), "") << panel;
    }
    EXPECT_EQ(bar.PanelText(1), "");
    EXPECT_EQ(bar.PanelText(2), "");
}

}  // namespace
}  // namespace torvela::contract
