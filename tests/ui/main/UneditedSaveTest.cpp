#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "tests/store/Fixtures.h"
#include "tests/support/OtherProgram.h"
#include "tests/ui/main/CommandsFixture.h"

// A save with no field edited writes the file as it was read: the fields cannot carry every
// file written elsewhere.
namespace torvela {
namespace {

using namespace test;

std::string Fixture(const std::string& name) {
    return ReadBytes(FixturePath("unedited/" + name + ".txt"))
        .value_or("(no fixture " + name + ")");
}

// A file beside it, so that the list's first entry stays the one under test.
const std::string kOtherBytes = BytesOf(Sample("zzz"));

// The fixture's name; each holds what its fields would write otherwise.
class UneditedSave : public CommandsFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        StartWithFiles({{Name() + ".txt", Original()}, {"zzz.txt", kOtherBytes}});
        ASSERT_EQ(window.txtTitle.Text(), Name());
    }

    std::string Name() const { return GetParam(); }
    std::string Original() const { return Fixture(Name()); }
    std::string Path() const { return store.ItemPath(StoredName(Name())); }
    Files Data() const { return FolderBytes(store.DataFolder()); }
};

// What the user relies on: the bytes, the name and the mode the user gave the file.
TEST_P(UneditedSave, WritesTheFileAsRead) {
    ASSERT_EQ(::chmod(Path().c_str(), 0640), 0);

    Click(Button::SaveItem);

    EXPECT_EQ(desktop.calls, Calls{"Beep"});
    EXPECT_EQ(Data(), (Files{{Name() + ".txt", Original()}, {"zzz.txt", kOtherBytes}}));
    EXPECT_EQ(ModeOf(Path()), 0640U);

    // The reload saw the file as written: a second save has nothing to ask.
    Click(Button::SaveItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", "Beep"}));
    EXPECT_EQ(ReadBytes(Path()), Original());
}

TEST_P(UneditedSave, UnderANewTitleRenamesTheFileWithItsBytes) {
    window.txtTitle.SetText("0-renamed");

    Click(Button::SaveItem);

    EXPECT_EQ(desktop.calls, Calls{"Beep"});
    EXPECT_EQ(Data(), (Files{{"0-renamed.txt", Original()}, {"zzz.txt", kOtherBytes}}));
}

// Only what the boxes hold counts: a box edited and put back is unedited.
TEST_P(UneditedSave, ABoxPutBackAsShownStillKeepsTheBytes) {
    const std::string url = window.txtURL.Text();
    window.txtURL.SetText("https://edited.example/");
    window.txtURL.SetText(url);

    Click(Button::SaveItem);

    EXPECT_EQ(ReadBytes(Path()), Original());
}

// An edit writes the boxes, as the fields hold them.
TEST_P(UneditedSave, AnEditedBoxWritesTheFields) {
    window.txtCustom[custom::Field1Value].SetText("edited");
    Item item{.Title = StoredName(Name()),
              .URL = window.txtURL.Text(),
              .Custom1Title = window.txtCustom[custom::Field1Title].Text(),
              .Custom1Value = "edited",
              .Custom2Title = window.txtCustom[custom::Field2Title].Text(),
              .Custom2Value = window.txtCustom[custom::Field2Value].Text(),
              .Comment = window.txtText.Text()};

    Click(Button::SaveItem);

    EXPECT_EQ(desktop.calls, Calls{"Beep"});
    EXPECT_EQ(ReadBytes(Path()), BytesOf(item));
}

// The check for another program's writes comes first, as for any save.
TEST_P(UneditedSave, AsksBeforeReplacingAnotherProgramsContent) {
    ASSERT_TRUE(ReplaceWithNewFile(Path(), kOtherBytes));
    desktop.SetNextAnswers({Answer::No});
    Click(Button::SaveItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmChangedElsewhere}));
    EXPECT_EQ(ReadBytes(Path()), kOtherBytes);

    desktop.calls.clear();
    desktop.SetNextAnswers({Answer::Yes});
    Click(Button::SaveItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmChangedElsewhere}));
    EXPECT_EQ(ReadBytes(Path()), Original());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UneditedSave,
                         ::testing::Values("lone-cr-in-url", "nec-ibm-rows", "five-lines"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace torvela
