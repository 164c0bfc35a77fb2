#include "store/FileNames.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "store/Utf8.h"
#include "tests/store/PrintItem.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/TempFolder.h"

// Folders copied from Windows by zip, tar or a USB stick keep their names in code page 932.
namespace torvela {
namespace {

using test::Files;
using test::FolderBytes;
using Names = std::vector<std::string>;

const std::string kFFFD(kReplacementCharacter);

// Code page 932 names, as Windows wrote them.
const std::string kGinkou = "\x8B\xE2\x8D\x73";    // 銀行
const std::string kHyou = "\x95\x5C";              // 表: its trail byte is "\"
const std::string kKatakana = "\xB6\xC0\xB6\xC5";  // ｶﾀｶﾅ, half-width
const std::string kNeither =
    "\xFF\xFE"
    "abc\x82";  // no code page 932, no UTF-8
const std::string kGinkouUtf8 = "銀行";

struct Shown {
    std::string stored;
    std::string shown;
};

TEST(ShownTitle, DecodesCodePage932NamesAndKeepsUtf8Ones) {
    for (const Shown& c : {
             Shown{kGinkouUtf8, kGinkouUtf8}, Shown{"plain ascii.x", "plain ascii.x"},
             Shown{"", ""}, Shown{kGinkou, "銀行"}, Shown{kHyou, "表"}, Shown{kKatakana, "ｶﾀｶﾅ"},
             Shown{"\x82\xA0\x82\xA2 memo", "あい memo"},
             // A name that is UTF-8 is taken as UTF-8, even where it is code page 932 too.
             Shown{"\xC3\xB6", "ö"},
             // Neither: each byte that starts no UTF-8 character shows as U+FFFD.
             Shown{kNeither, kFFFD + kFFFD + "abc" + kFFFD}, Shown{"a\x82", "a" + kFFFD},
             Shown{"\xED\xA0\x80", kFFFD + kFFFD + kFFFD},  // a UTF-16 surrogate, in UTF-8 form
             Shown{"\xC0\x80", kFFFD + kFFFD},              // an overlong NUL
         }) {
        EXPECT_EQ(ShownTitle(c.stored), c.shown) << c.shown;
        EXPECT_TRUE(IsUtf8(ShownTitle(c.stored))) << c.shown;
    }
}

Item Sample(const std::string& title, const std::string& url) {
    return Item{StoredName(title), url, "ID", "taro", "PASSWORD", "himitsu", "one\r\ntwo"};
}

std::string Bytes(const std::string& url) {
    return EncodeItemFile(Sample("", url)).value();
}

// Each stored name reaches its own file, and only it, whatever the name's bytes.
class StoredNamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::mkdir(data_.c_str(), 0700), 0);
        for (const std::string& name : Stored()) {
            ASSERT_TRUE(test::WriteBytes(data_ + "/" + name + ".txt", Bytes(Url(name))));
        }
    }

    static Names Stored() { return {kGinkou, kGinkouUtf8, kHyou, kKatakana, kNeither, "a\\b"}; }
    static std::string Url(const std::string& name) {
        return "https://" + std::to_string(std::hash<std::string>{}(name)) + ".example/";
    }
    Files Initial() const {
        Files files;
        for (const std::string& name : Stored()) {
            files[name + ".txt"] = Bytes(Url(name));
        }
        return files;
    }

    test::TempFolder temp_;
    std::string data_ = temp_.Path("data");
    ItemStore store_{data_};
};

TEST_F(StoredNamesTest, EachIsListedByItsBytesAndReadsItsOwnFile) {
    Names listed = store_.ListTitles().titles.ToStrings();
    std::sort(listed.begin(), listed.end());
    Names stored = Stored();
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(listed, stored);

    for (const std::string& name : Stored()) {
        const ItemRead read = store_.ReadItem(StoredName(name));
        EXPECT_EQ(read.state, ReadState::Whole) << ShownTitle(name);
        EXPECT_EQ(read.item, Sample(name, Url(name)));
        EXPECT_EQ(store_.ReadStoredUrl(StoredName(name)), "\"" + Url(name) + "\"");
    }
}

TEST_F(StoredNamesTest, ASaveUnderItsStoredNameRewritesThatFileAlone) {
    for (const std::string& name : {kGinkou, kGinkouUtf8, kHyou, kKatakana, kNeither}) {
        SCOPED_TRACE(ShownTitle(name));
        Files expected = FolderBytes(data_);
        EXPECT_EQ(store_.SaveItem(StoredName(name), Sample(name, "https://saved.example/")).outcome,
                  SaveOutcome::Written);
        expected[name + ".txt"] = Bytes("https://saved.example/");
        EXPECT_EQ(FolderBytes(data_), expected);
    }
}

// On Linux "\" is an ordinary byte of a name: such an item reads and deletes like any other. Only
// a save under a title that shows a "\" is refused, as for every title the user types.
TEST_F(StoredNamesTest, ANameHoldingABackslashIsReadAndDeletedButNotSavedUnder) {
    EXPECT_EQ(store_.SaveItem("a\\b", Sample("a\\b", "https://saved.example/")).outcome,
              SaveOutcome::TitleRefused);
    EXPECT_EQ(FolderBytes(data_), Initial());

    // Renamed to a title without one, it is saved as usual.
    EXPECT_EQ(store_.SaveItem("a\\b", Sample("ab", "https://saved.example/")).outcome,
              SaveOutcome::Written);
    Files expected = Initial();
    expected.erase("a\\b.txt");
    expected["ab.txt"] = Bytes("https://saved.example/");
    EXPECT_EQ(FolderBytes(data_), expected);

    ASSERT_TRUE(test::WriteBytes(data_ + "/a\\b.txt", Bytes(Url("a\\b"))));
    EXPECT_EQ(store_.RemoveItem("a\\b").outcome, RemoveOutcome::Removed);
    EXPECT_EQ(FolderBytes(data_), expected);
}

TEST_F(StoredNamesTest, DeleteRemovesExactlyTheFileOfTheStoredName) {
    Files expected = Initial();
    for (const std::string& name : {kHyou, kGinkou, kNeither}) {
        EXPECT_EQ(store_.RemoveItem(StoredName(name)).outcome, RemoveOutcome::Removed)
            << ShownTitle(name);
        expected.erase(name + ".txt");
        EXPECT_EQ(FolderBytes(data_), expected);
    }
    // The UTF-8 銀行 that shows like the deleted one is still there.
    EXPECT_TRUE(expected.contains(kGinkouUtf8 + ".txt"));
}

TEST_F(StoredNamesTest, ARenameGivesTheNewTitleInUtf8) {
    EXPECT_EQ(
        store_.SaveItem(StoredName(kHyou), Sample("表 renamed", "https://saved.example/")).outcome,
        SaveOutcome::Written);
    Files expected = Initial();
    expected.erase(kHyou + ".txt");
    expected["表 renamed.txt"] = Bytes("https://saved.example/");
    EXPECT_EQ(FolderBytes(data_), expected);

    // A new title that shows like a taken one in another encoding is a new name all the same.
    EXPECT_EQ(
        store_.SaveItem(StoredName(kGinkou), Sample(kGinkouUtf8, "https://x.example/")).outcome,
        SaveOutcome::TitleTaken);
    EXPECT_EQ(FolderBytes(data_), expected);
}

}  // namespace
}  // namespace torvela
