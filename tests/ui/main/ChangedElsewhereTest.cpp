#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "store/ItemFormat.h"
#include "tests/support/OtherProgram.h"
#include "tests/ui/main/CommandsFixture.h"

// Another program changes the shown item's file before the user saves their edits of it.
namespace torvela {
namespace {

using namespace test;

std::string OtherBytes() {
    Item other = Sample("beta");
    other.URL = "https://zeta.example/";  // as long as beta's own URL
    return BytesOf(other);
}

// What the other program did to beta.txt, and what the save should make of it.
enum class Seen { Nothing, Change, Gone };

struct Outside {
    std::string name;
    std::function<bool(const std::string& path)> make;
    Seen seen;
};

void PrintTo(const Outside& c, std::ostream* os) {
    *os << c.name;
}

const Outside kOutside[] = {
    {"Nothing", [](const std::string&) { return true; }, Seen::Nothing},
    {"Touched", Touch, Seen::Nothing},
    {"SameBytesInANewFile",
     [](const std::string& path) { return ReplaceWithNewFile(path, BytesOf(Sample("beta"))); },
     Seen::Nothing},
    {"OtherBytesSameSizeAndTime",
     [](const std::string& path) { return RewriteKeepingSizeAndTime(path, OtherBytes()); },
     Seen::Change},
    {"OtherBytesInANewFile",
     [](const std::string& path) { return ReplaceWithNewFile(path, OtherBytes()); }, Seen::Change},
    {"Removed", [](const std::string& path) { return ::unlink(path.c_str()) == 0; }, Seen::Gone},
    {"RenamedElsewhere",
     [](const std::string& path) { return ::rename(path.c_str(), (path + ".moved").c_str()) == 0; },
     Seen::Gone},
};

class ChangedElsewhereTest : public CommandsFixture {
  protected:
    void SetUp() override {
        StartWith("ID");
        Select(1);
        window.txtURL.SetText("https://edited.example/");
    }

    std::optional<std::string> Stored(const std::string& title) const {
        return ReadBytes(store.ItemPath(StoredName(title)));
    }

    std::string Edited(const std::string& title) const {
        Item item = Sample("beta");
        item.Title = StoredName(title);
        item.URL = "https://edited.example/";
        return BytesOf(item);
    }

    // The other program's file as it left it, the edits in the boxes, beta still selected.
    void ExpectNothingWritten(const std::optional<std::string>& theirs, const std::string& title) {
        EXPECT_EQ(Stored("beta"), theirs);
        if (title != "beta") {
            EXPECT_EQ(Stored(title), std::nullopt);
        }
        EXPECT_EQ(window.lstMain.ListIndex(), 1);
        EXPECT_EQ(window.txtTitle.Text(), title);
        EXPECT_EQ(window.txtURL.Text(), "https://edited.example/");
    }
};

// The save under the same title (a rewrite) and under a new one (a rename first), answered
// No and Yes where there is a question.
class SaveAfter : public ChangedElsewhereTest,
                  public ::testing::WithParamInterface<std::tuple<Outside, std::string, Answer>> {};

TEST_P(SaveAfter, AsksBeforeReplacingAnotherProgramsContent) {
    const auto& [outside, title, answer] = GetParam();
    ASSERT_TRUE(outside.make(store.ItemPath("beta")));
    const std::optional<std::string> theirs = Stored("beta");
    window.txtTitle.SetText(title);
    desktop.SetNextAnswers({answer});

    Click(Button::SaveItem);

    switch (outside.seen) {
        case Seen::Nothing:
            EXPECT_EQ(desktop.calls, Calls{"Beep"});
            EXPECT_EQ(Stored(title), Edited(title));
            break;
        case Seen::Change:
            EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmChangedElsewhere}));
            if (answer == Answer::Yes) {
                EXPECT_EQ(Stored(title), Edited(title));
                EXPECT_EQ(Stored("beta") != std::nullopt, title == "beta");
            } else {
                ExpectNothingWritten(theirs, title);
            }
            break;
        case Seen::Gone:
            // Never brought back under the name the other program gave up, nor renamed from it.
            EXPECT_EQ(desktop.calls, (Calls{"Beep", test::kGoneSaveRefused}));
            ExpectNothingWritten(std::nullopt, title);
            break;
    }
}

std::string SaveName(const ::testing::TestParamInfo<SaveAfter::ParamType>& info) {
    const auto& [outside, title, answer] = info.param;
    return outside.name + (title == "beta" ? "Rewrite" : "Rename") +
           (answer == Answer::Yes ? "Yes" : "No");
}

INSTANTIATE_TEST_SUITE_P(Window, SaveAfter,
                         ::testing::Combine(::testing::ValuesIn(kOutside),
                                            ::testing::Values("beta", "delta"),
                                            ::testing::Values(Answer::No, Answer::Yes)),
                         SaveName);

// The question comes once per save: a No leaves the same question for the next try, and what a
// Yes wrote is what the boxes show from then on.
TEST_F(ChangedElsewhereTest, AsksAgainUntilTheUserAgreesThenNoMore) {
    ASSERT_TRUE(ReplaceWithNewFile(store.ItemPath("beta"), OtherBytes()));
    desktop.SetNextAnswers({Answer::No, Answer::Yes});
    Click(Button::SaveItem);
    Click(Button::SaveItem);
    EXPECT_EQ(desktop.calls,
              (Calls{"Beep", kConfirmChangedElsewhere, "Beep", kConfirmChangedElsewhere}));
    EXPECT_EQ(Stored("beta"), Edited("beta"));

    Select(1);
    window.txtURL.SetText("https://again.example/");
    Click(Button::SaveItem);
    EXPECT_EQ(desktop.calls, Calls{"Beep"});
}

// The new-item button asks before it replaces a shown "新規データ" another program rewrote,
// even with the template's own fields.
TEST_F(ChangedElsewhereTest, NewItemAsksWhenTheShownNewItemWasRewritten) {
    ASSERT_EQ(store.CreateNewItem().outcome, SaveOutcome::Written);
    ASSERT_TRUE(MakeOld(store.ItemPath("新規データ")));
    EXPECT_EQ(controller.ReloadItemList(), SystemError{});
    Select(3);
    ASSERT_EQ(window.txtTitle.Text(), "新規データ");
    const std::string theirs = BytesOf(NewItemTemplate());
    ASSERT_TRUE(ReplaceWithNewFile(store.ItemPath("新規データ"), theirs + "\r\n"));

    desktop.SetNextAnswers({Answer::No});
    Click(Button::NewItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmChangedElsewhere}));
    EXPECT_EQ(Stored("新規データ"), theirs + "\r\n");

    desktop.calls.clear();
    desktop.SetNextAnswers({Answer::Yes});
    Click(Button::NewItem);
    EXPECT_EQ(desktop.calls, (Calls{"Beep", kConfirmChangedElsewhere}));
    EXPECT_EQ(Stored("新規データ"), theirs);
}

}  // namespace
}  // namespace torvela
