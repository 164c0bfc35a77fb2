#include "ui/EntryOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ui/TitleOrder.h"

namespace torvela {
namespace {

// Names that share long starts and differ anywhere after them, at every distance from the
// eight-byte steps the keys are compared in: the tie-break past the head must order as the whole
// key does. Some are code page 932 or no encoding at all, some differ in case alone.
std::vector<std::string> SharingStarts(std::size_t count, unsigned seed) {
    const std::vector<std::string> pieces = {
        "a", "A", "b", "銀行",     "Ａ",   "ａ",       " ",        "1",
        "9", "Я", "я", "\x8b\xe2", "\xff", "\xe3\x81", "\x82\x60", ""};
    std::mt19937 random(seed);
    std::set<std::string> unique;
    while (unique.size() < count) {
        std::string name(random() % 20, 'k');
        for (unsigned i = 0, n = 1 + random() % 4; i < n; ++i) {
            name += pieces[random() % pieces.size()];
        }
        unique.insert(name);
    }
    std::vector<std::string> names(unique.begin(), unique.end());
    std::shuffle(names.begin(), names.end(), random);
    return names;
}

TEST(EntryOrderTest, TheFirstRowsTheLastAndTheFinishedOrderAreTheWholeSorts) {
    for (const std::size_t first : {std::size_t{0}, std::size_t{1}, std::size_t{25}}) {
        for (const std::size_t count : {std::size_t{1}, std::size_t{2}, first, first + 1, first + 2,
                                        first + 3, std::size_t{500}}) {
            if (count == 0) {
                continue;
            }
            SCOPED_TRACE(std::to_string(first) + " first rows of " + std::to_string(count));
            const std::vector<std::string> names = SharingStarts(count, first * 1000 + count);
            NameList list;
            for (const std::string& name : names) {
                list.Add(name);
            }
            std::vector<std::string> expected = names;
            std::sort(expected.begin(), expected.end(),
                      [](const std::string& a, const std::string& b) { return EntryLess(a, b); });

            EntryOrder order(list, first);
            for (std::size_t row = 0; row < count; ++row) {
                if (order.Placed(row)) {
                    EXPECT_EQ(list[order.At(row)], expected[row]) << row;
                }
            }
            EXPECT_TRUE(order.Placed(count - 1));
            EXPECT_EQ(order.Whole(), count <= first + 1);
            std::vector<std::string> finished;
            for (const std::uint32_t index : order.Finish()) {
                finished.emplace_back(list[index]);
            }
            EXPECT_EQ(finished, expected);
        }
    }
}

// One name listed under two endings is two entries, always in the same order.
TEST(EntryOrderTest, OneNameUnderTwoEndingsKeepsAFixedOrder) {
    for (const std::size_t first : {std::size_t{0}, std::size_t{5}}) {
        NameList list;
        list.Add("b", ".TXT");
        list.Add("a");
        list.Add("b");
        list.Add("c", ".Txt");
        EntryOrder order(list, first);
        std::vector<std::string> endings;
        for (const std::uint32_t index : order.Finish()) {
            endings.push_back(std::string(list[index]) + std::string(list.Suffix(index)));
        }
        EXPECT_EQ(endings, (std::vector<std::string>{"a", "b", "b.TXT", "c.Txt"}));
    }
}

}  // namespace
}  // namespace torvela
