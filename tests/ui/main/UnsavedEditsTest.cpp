#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ui/main/CommandsFixture.h"

// Edits live only in the boxes until they are saved: nothing that would replace them (another
// entry, a new item, the end of the program) does so without the user's word.
namespace torvela {
namespace {

using test::BytesOf;
using test::Calls;
using test::Files;
using test::kConfirmSaveChanges;
using test::Names;
using test::Sample;

class UnsavedEditsTest : public test::CommandsFixture {
  protected:
    void SetUp() override { StartWith("ID"); }

    Files Data() const { return test::FolderBytes(store.DataFolder()); }
    Files Untouched() const {
        return {{"alpha.txt", BytesOf(Sample("alpha"))},
                {"beta.txt", BytesOf(Sample("beta"))},
                {"gamma.txt", BytesOf(Sample("gamma"))}};
    }
    // beta shown, its URL edited.
    void EditBeta() {
        Select(1);
        window.txtURL.SetText("https://edited.example/");
    }
    Item EditedBeta() const {
        Item edited = Sample("beta");
        edited.URL = "https://edited.example/";
        return edited;
    }
    void Answer(torvela::Answer answer) { desktop.SetNextAnswers({answer}); }
};

TEST_F(UnsavedEditsTest, TheCaptionMarksEditsUntilTheyAreSavedOrUndone) {
    Select(1);
    EXPECT_FALSE(window.frmMain.modified);

    for (FakeTextBox* box : {&window.txtTitle, &window.txtURL, &window.txtCustom[3],
                             static_cast<FakeTextBox*>(&window.txtText)}) {
        const std::string shown = box->Text();
        box->SetText(shown + "x");
        EXPECT_TRUE(window.frmMain.modified) << shown;
        box->SetText(shown);
        EXPECT_FALSE(window.frmMain.modified) << shown;
    }

    window.txtURL.SetText("https://edited.example/");
    Click(Button::SaveItem);
    EXPECT_EQ(Data().at("beta.txt"), BytesOf(EditedBeta()));
    EXPECT_FALSE(window.frmMain.modified);
}

// What another entry's selection does, by the answer to the question.
struct Leave {
    std::string name;
    torvela::Answer answer;
    bool saved;   // the edits reached the file
    bool goesOn;  // the chosen entry is shown
};

void PrintTo(const Leave& c, std::ostream* os) {
    *os << c.name;
}

class SelectingAnother : public UnsavedEditsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(SelectingAnother, AsksAndDoesWhatTheUserSays) {
    EditBeta();
    Answer(GetParam().answer);

    window.lstMain.SetListIndex(2);

    EXPECT_EQ(desktop.calls, Calls{kConfirmSaveChanges});
    Files expected = Untouched();
    if (GetParam().saved) {
        expected["beta.txt"] = BytesOf(EditedBeta());
    }
    EXPECT_EQ(Data(), expected);
    if (GetParam().goesOn) {
        EXPECT_EQ(window.lstMain.ListIndex(), 2);
        EXPECT_EQ(Boxes(), ShownFields(Sample("gamma")));
        EXPECT_FALSE(window.frmMain.modified);
    } else {
        // Nothing happened: the edits, the shown item and the list's selection stay.
        EXPECT_EQ(window.lstMain.ListIndex(), 1);
        EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");
        EXPECT_EQ(window.staMain.PanelText(2), "2/3");
        EXPECT_TRUE(window.frmMain.modified);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, SelectingAnother,
                         ::testing::Values(Leave{"Yes", Answer::Yes, true, true},
                                           Leave{"No", Answer::No, false, true},
                                           Leave{"Cancel", Answer::Cancel, false, false},
                                           Leave{"ClosedBox", Answer::Ok, false, false}),
                         [](const auto& info) { return info.param.name; });

// A save that is refused keeps everything as it is: the message, then the edits stay.
TEST_F(UnsavedEditsTest, AYesWhoseSaveIsRefusedStaysOnTheEdits) {
    EditBeta();
    window.txtTitle.SetText("gamma");
    Answer(Answer::Yes);

    window.lstMain.SetListIndex(0);

    EXPECT_EQ(desktop.calls, (Calls{kConfirmSaveChanges, test::kSaveFailed}));
    EXPECT_EQ(Data(), Untouched());
    EXPECT_EQ(window.lstMain.ListIndex(), 1);
    EXPECT_EQ(window.txtTitle.Text(), "gamma");
    EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");
}

// The save renames beta: the entry chosen is found again in the refilled list, wherever it is.
TEST_F(UnsavedEditsTest, AYesThatRenamesStillShowsTheEntryChosen) {
    Select(1);
    window.txtTitle.SetText("zeta");
    Answer(Answer::Yes);

    window.lstMain.SetListIndex(0);

    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "gamma", "zeta"}));
    EXPECT_EQ(window.lstMain.ListIndex(), 0);
    EXPECT_EQ(window.txtTitle.Text(), "alpha");
    window.lstMain.SetListIndex(2);
    EXPECT_EQ(Boxes(), ShownFields([] {
                  Item zeta = Sample("beta");
                  zeta.Title = "zeta";
                  return zeta;
              }()));
}

struct Closing {
    std::string name;
    torvela::Answer answer;
    bool closes;
    bool saved;
};

void PrintTo(const Closing& c, std::ostream* os) {
    *os << c.name;
}

class ClosingWithEdits : public UnsavedEditsTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingWithEdits, AsksAndClosesOnlyOnceTheEditsAreSavedOrGivenUp) {
    EditBeta();
    Answer(GetParam().answer);

    EXPECT_EQ(commands.Form_QueryUnload(), GetParam().closes);

    EXPECT_EQ(desktop.calls, Calls{kConfirmSaveChanges});
    Files expected = Untouched();
    if (GetParam().saved) {
        expected["beta.txt"] = BytesOf(EditedBeta());
    }
    EXPECT_EQ(Data(), expected);
    if (!GetParam().closes) {
        EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");
    }
}

INSTANTIATE_TEST_SUITE_P(Window, ClosingWithEdits,
                         ::testing::Values(Closing{"Yes", Answer::Yes, true, true},
                                           Closing{"No", Answer::No, true, false},
                                           Closing{"Cancel", Answer::Cancel, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(UnsavedEditsTest, ANewItemAsksFirstAndCancelWritesNothing) {
    EditBeta();
    Answer(Answer::Cancel);
    Click(Button::NewItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmSaveChanges}));
    EXPECT_EQ(Data(), Untouched());
    EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");

    desktop.calls.clear();
    Answer(Answer::Yes);
    Click(Button::NewItem);
    Files expected = Untouched();
    expected["beta.txt"] = BytesOf(EditedBeta());
    expected["新規データ.txt"] = BytesOf(NewItemTemplate());
    EXPECT_EQ(Data(), expected);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmSaveChanges}));
}

// Without edits, and for the entry already shown, nothing is asked and nothing is read again.
TEST_F(UnsavedEditsTest, NothingIsAskedWithoutEditsOrForTheEntryShown) {
    Select(1);
    window.lstMain.SetListIndex(2);
    Click(Button::NewItem);
    EXPECT_TRUE(commands.Form_QueryUnload());
    EXPECT_EQ(desktop.calls, Calls{"Beep"});

    EditBeta();
    window.lstMain.SetListIndex(1);
    commands.lstMain_DblClick();
    EXPECT_EQ(desktop.calls, Calls{"ShellOpen \"https://beta.example/\""});
    EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");
}

// A delete asks its own question only: the shown item goes, and its edits with it.
TEST_F(UnsavedEditsTest, DeletingTheShownItemGivesItsEditsUp) {
    EditBeta();
    Answer(Answer::Yes);
    Click(Button::DeleteItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", test::kConfirmDelete}));
    EXPECT_EQ(window.lstMain.Entries(), (Names{"alpha", "gamma"}));
    EXPECT_FALSE(window.frmMain.modified);
}

// What a command did, in the hint panel, for the eye and for a screen reader.
TEST_F(UnsavedEditsTest, TheHintPanelSaysWhatWasDoneToWhichItem) {
    const std::vector<std::pair<std::function<void()>, std::string>> steps = {
        {[&] {
             EditBeta();
             Click(Button::SaveItem);
         },
         "「beta」を保存しました。"},
        {[&] { Click(Button::NewItem); }, "「新規データ」を作成しました。"},
        {[&] {
             Select(1);
             Click(Button::WriteShortcut);
         },
         "ショートカット「beta.url」を作成しました。"},
        {[&] {
             Select(0);
             Answer(Answer::Yes);
             Click(Button::DeleteItem);
         },
         "「alpha」を削除しました。"},
    };
    for (const auto& [step, said] : steps) {
        window.staMain.SetPanelText(1, "");
        step();
        EXPECT_EQ(window.staMain.PanelText(1), said);
    }
}

}  // namespace
}  // namespace torvela
