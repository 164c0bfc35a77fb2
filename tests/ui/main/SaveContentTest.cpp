#include "ui/main/SaveContent.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "tests/store/PrintItem.h"

// What a save writes, from what was shown, what the boxes hold now and the bytes read: no window.
namespace torvela {
namespace {

// 銀行 in code page 932, as a folder copied from Windows names it.
const StoredName kWindowsName(std::string("\x8B\xE2\x8D\x73"));

// Shown from a file whose comment has a lone LF, which the comment box gives back as CR LF.
const Item kShown{StoredName("memo"), "https://example.jp/", "ID", "taro", "PASSWORD", "himitsu",
                  "one\ntwo"};
const ItemFingerprint kRead{"the file's bytes, as read"};

BoxTexts AsShown() {
    return {"memo", "https://example.jp/", "ID", "taro", "PASSWORD", "himitsu", "one\r\ntwo"};
}

struct Case {
    std::string name;
    std::function<void(BoxTexts&)> edit;
    bool edited;
    std::optional<std::string> asRead;   // with a whole read at hand
    std::function<void(Item&)> written;  // the item written, from the one shown
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case kCases[] = {
    {"Nothing", [](BoxTexts&) {}, false, kRead.bytes, [](Item&) {}},
    // The title is the file's name, not its content: the bytes still go out, renamed.
    {"TitleTypedAnew", [](BoxTexts& b) { b.title = "bank"; }, true, kRead.bytes,
     [](Item& i) { i.Title = StoredName("bank"); }},
    {"Url", [](BoxTexts& b) { b.url = "https://edited.example/"; }, true, std::nullopt,
     [](Item& i) { i.URL = "https://edited.example/"; }},
    {"Custom2Value", [](BoxTexts& b) { b.custom2Value = "new"; }, true, std::nullopt,
     [](Item& i) { i.Custom2Value = "new"; }},
    // Edited, the comment is the box's: line breaks typed are CR LF.
    {"Comment", [](BoxTexts& b) { b.comment = "one\r\ntwo\r\nthree"; }, true, std::nullopt,
     [](Item& i) { i.Comment = "one\r\ntwo\r\nthree"; }},
    // Only the comment's box left alone keeps its lone LF when another box is edited.
    {"UrlWithTheCommentLeftAlone", [](BoxTexts& b) { b.url = "u"; }, true, std::nullopt,
     [](Item& i) { i.URL = "u"; }},
};

class ContentToSaveTest : public ::testing::TestWithParam<Case> {};

TEST_P(ContentToSaveTest, WritesTheFieldsOrTheBytesAsTheBoxesSay) {
    BoxTexts boxes = AsShown();
    GetParam().edit(boxes);
    Item expected = kShown;
    GetParam().written(expected);

    EXPECT_EQ(HasEdits(kShown.Title, kShown, boxes), GetParam().edited);
    const SaveContent withRead = ContentToSave(kShown.Title, kShown, boxes, kRead);
    EXPECT_EQ(withRead.item, expected);
    EXPECT_EQ(withRead.asRead, GetParam().asRead);
    // Without a whole read nothing but the fields can go out.
    const SaveContent withoutRead = ContentToSave(kShown.Title, kShown, boxes, std::nullopt);
    EXPECT_EQ(withoutRead.item, expected);
    EXPECT_EQ(withoutRead.asRead, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Window, ContentToSaveTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The title box shows 銀行 decoded: unchanged, the item stays under the Windows name's bytes.
TEST(ContentToSave, AnUnchangedTitleKeepsTheStoredName) {
    Item shown = kShown;
    shown.Title = kWindowsName;
    BoxTexts boxes = AsShown();
    boxes.title = "銀行";

    EXPECT_FALSE(HasEdits(kWindowsName, shown, boxes));
    EXPECT_EQ(ContentToSave(kWindowsName, shown, boxes, kRead).item.Title, kWindowsName);
    boxes.title = "銀行2";
    EXPECT_TRUE(HasEdits(kWindowsName, shown, boxes));
    EXPECT_EQ(ContentToSave(kWindowsName, shown, boxes, kRead).item.Title, StoredName("銀行2"));
}

}  // namespace
}  // namespace torvela
