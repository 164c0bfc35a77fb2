#include "tests/ui/contracts/ListBoxContract.h"

#include <set>
#include <utility>

namespace torvela::contract {

ListBoxContract::ListBoxContract() {
    // The handler reads the list itself, so the selection must already be in place when the click
    // is raised.
    subject->OnClick([this] {
        clicks.push_back(list.ListIndex());
        clickedNames.push_back(list.List(list.ListIndex()).Bytes());
    });
}

void ListBoxContract::Fill(const std::vector<std::string>& names) {
    NameList listed;
    for (const std::string& name : names) {
        listed.Add(name);
    }
    list.Fill(std::move(listed));
}

std::vector<std::string> ListBoxContract::Entries() const {
    std::vector<std::string> entries;
    // Entries are read as their bytes, so a name that is not UTF-8 is compared exactly as it went
    // in.
    for (int i = 0; i < list.ListCount(); ++i) {
        entries.push_back(list.List(i).Bytes());
    }
    return entries;
}

namespace {

TEST_P(ListBoxContract, StartsEmptyWithNothingSelected) {
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.List(0), "");
}

// Letter case ignored, ties by the exact bytes; a code page 932 name sorts by the title it shows
// and comes back as its own bytes.
TEST_P(ListBoxContract, KeepsItsEntriesInEntryOrderWhicheverWayTheyCome) {
    const std::vector<std::string> names = {"b", "銀行", "ａ", "B", "a", "\x8b\xe2\x8d\x73", "A"};
    const std::vector<std::string> expected = {"A",    "a", "B", "b", "\x8b\xe2\x8d\x73",
                                               "銀行", "ａ"};

    Fill(names);
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(list.ListIndex(), -1);

    Fill({names.rbegin(), names.rend()});
    EXPECT_EQ(Entries(), expected);
    EXPECT_TRUE(clicks.empty());
}

TEST_P(ListBoxContract, SelectingAnotherEntryRaisesOneClickBeforeItReturns) {
    Fill({"c", "b", "a"});

    list.SetListIndex(1);
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_EQ(clickedNames, std::vector<std::string>{"b"});

    // Selecting the entry already selected is no change and raises no second click.
    list.SetListIndex(1);
    EXPECT_EQ(clicks, std::vector<int>{1});

    list.SetListIndex(0);
    EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
    EXPECT_EQ(list.ListIndex(), 0);
}

TEST_P(ListBoxContract, AnIndexThatNamesNoEntryLeavesNoneSelected) {
    for (const int index : {-1, 2, 3}) {
        Fill({"a", "b"});
        list.SetListIndex(0);
        clicks.clear();

        list.SetListIndex(index);

        EXPECT_EQ(list.ListIndex(), -1) << index;
        EXPECT_TRUE(clicks.empty()) << index;
    }
    EXPECT_EQ(list.List(-1), "");
    EXPECT_EQ(list.List(2), "");
}

TEST_P(ListBoxContract, AFillRemovesTheSelectionWithoutAClick) {
    Fill({"a", "b"});
    list.SetListIndex(1);
    clicks.clear();

    Fill({});

    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(clicks.empty());

    // Nothing of the old selection comes back with the next entries.
    Fill({"x", "y"});
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"x", "y"}));
}

// A file named on Windows keeps the ending it was listed with, wherever its entry sorts to, and
// one name listed under two endings is two entries.
TEST_P(ListBoxContract, EachEntryKeepsTheEndingItWasListedWith) {
    NameList listed;
    listed.Add("c");
    listed.Add("B", ".TXT");
    listed.Add("a", ".Txt");
    listed.Add("B");
    list.Fill(std::move(listed));

    ASSERT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.List(0), StoredName("a", ".Txt"));
    EXPECT_EQ(list.List(3), StoredName("c"));
    const std::set<std::string> endings = {std::string(list.List(1).Extension()),
                                           std::string(list.List(2).Extension())};
    EXPECT_EQ(list.List(1).Bytes(), "B");
    EXPECT_EQ(list.List(2).Bytes(), "B");
    EXPECT_EQ(endings, (std::set<std::string>{".TXT", ".txt"}));
}

}  // namespace
}  // namespace torvela::contract
