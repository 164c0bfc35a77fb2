#include "store/NameList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace torvela {
namespace {

// A listing is sorted out where it lies: each kept start moves down over what was dropped, so
// the names after a dropped or shortened one must come through whole.
TEST(NameListTest, FilterKeepsTheStartsItIsGivenInOrder) {
    NameList names;
    for (const char* name : {"alpha.txt", "skip", ".txt", "", "b.txt", "long name.txt", "x"}) {
        names.Add(name);
    }
    std::vector<std::string> seen;
    names.Filter([&](std::string_view name) -> std::optional<std::size_t> {
        seen.emplace_back(name);
        if (name.ends_with(".txt")) {
            return name.size() - 4;
        }
        return name.empty() ? std::optional<std::size_t>(0) : std::nullopt;
    });

    EXPECT_EQ(seen, (std::vector<std::string>{"alpha.txt", "skip", ".txt", "", "b.txt",
                                              "long name.txt", "x"}));
    EXPECT_EQ(names.ToStrings(), (std::vector<std::string>{"alpha", "", "", "b", "long name"}));
    EXPECT_EQ(names.Bytes(), 15u);
    names.Add("after");
    EXPECT_EQ(names[5], "after");

    names.Filter([](std::string_view) { return std::optional<std::size_t>(); });
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(names.Bytes(), 0u);
}

}  // namespace
}  // namespace torvela
