/*
 * Tests ItemStore from the outside: files are put into a temporary data folder directly, the store
 * acts on them, and the folder is then read back without the store. An item's title is its file
 * name without ".txt", and the other fields are the file's content. SaveItem takes the old title
 * and the new item: with equal titles it rewrites the file, otherwise it renames first and writes
 * second, which is why a failure can leave a renamed file with its former content. Many tests
 * therefore compare the complete folder listing as well as the outcome, to catch stray temporary
 * files and changed neighbours.
 */
#include "store/ItemStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "store/ItemFormat.h"
#include "store/Utf8.h"
#include "tests/store/Fixtures.h"
#include "tests/store/PrintItem.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/JunkBytes.h"
#include "tests/support/TempFolder.h"

namespace torvela {
namespace {

using test::FileSizeLimit;
using test::ListNames;
using test::ModeOf;
using test::ReadBytes;
using test::WriteBytes;
using Names = std::vector<std::string>;
using namespace std::string_literals;

// Reading puts this character where bytes could not be decoded, and saving refuses it, so a
// damaged read cannot overwrite the file it came from.
const std::string kFFFD(kReplacementCharacter);
// Valid UTF-8 that code page 932 has no code for, so a field holding it cannot be encoded.
const std::string kEmoji = "\xF0\x9F\x98\x80";

// What ReadItem returns when there is nothing to read: the title asked for, with the other fields
// empty.
Item OnlyTitle(const std::string& title) {
    Item item;
    item.Title = StoredName(title);
    return item;
}

// The comment holds a CR LF on purpose: it is the field that may span lines, while the tests below
// expect a line break in a custom title or value to be refused.
Item Sample(const std::string& title) {
    return Item{StoredName(title), "https://example.jp/", "ID", "taro", "PASSWORD",
                "himitsu",         "one\r\ntwo"};
}

// Use this only for items that can be encoded, since the result is unwrapped without a check. The
// title does not affect the bytes; it lives in the file name.
std::string Encoded(const Item& item) {
    return EncodeItemFile(item).value();
}

// Differs from Sample in its fields, so a test can tell content that was kept from content that
// was written.
std::string FormerBytes() {
    return Encoded(Item{"", "old", "", "", "", "", "former content"});
}

// Gives each test an empty data folder and a store on it. The helpers go to the disk directly, so
// a mistake in the store cannot hide itself by being made in both directions.
class ItemStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(temp_.Path().empty());
        ASSERT_EQ(::mkdir(data_.c_str(), 0777), 0);
    }

    // Joins the title in as it is, with no check, so a test can also reach a file in a subfolder,
    // as with "sub/x".
    std::string File(const std::string& title) const { return data_ + "/" + title + ".txt"; }
    // A failed assertion leaves only this helper; the calling test is marked as failed but runs
    // on.
    void Put(const std::string& title, const std::string& bytes) const {
        ASSERT_TRUE(WriteBytes(File(title), bytes));
    }
    std::optional<std::string> Get(const std::string& title) const {
        return ReadBytes(File(title));
    }
    // Shows each file name in the folder, temporary files included, whereas SortedTitles shows
    // only what the store takes for items.
    Names Listing() const { return ListNames(data_); }
    Names SortedTitles() const {
        Names titles = store_.ListTitles().titles.ToStrings();
        std::sort(titles.begin(), titles.end());
        return titles;
    }

    // The order of these three matters: members are initialised as declared, and data_ needs temp_
    // just as store_ needs data_.
    test::TempFolder temp_;
    std::string data_ = temp_.Path("data");
    ItemStore store_{data_};
};

// ---- Listing ----

TEST_F(ItemStoreTest, ListsRegularFilesEndingInExactlyTxt) {
    for (const char* name : {"a.txt", "B.TXT", "c.text", ".hidden.txt", ".txt", "x.txt.bak", "txt",
                             "a b .txt", "新規データ.txt", ".torvela-1-0.tmp"}) {
        ASSERT_TRUE(WriteBytes(data_ + "/" + name, "\"\"\r\n"));
    }
    ASSERT_EQ(::mkdir((data_ + "/d.txt").c_str(), 0777), 0);
    ASSERT_EQ(::mkfifo((data_ + "/pipe.txt").c_str(), 0666), 0);
    // A link is an item when it leads to an ordinary file.
    ASSERT_EQ(::symlink("a.txt", (data_ + "/link.txt").c_str()), 0);
    ASSERT_EQ(::symlink("d.txt", (data_ + "/to folder.txt").c_str()), 0);
    ASSERT_EQ(::symlink("pipe.txt", (data_ + "/to pipe.txt").c_str()), 0);
    ASSERT_EQ(::symlink("none.txt", (data_ + "/dangling.txt").c_str()), 0);
    // Letter case counts here: "B.txt" opens nothing, and "b.txt" is another file.
    ASSERT_TRUE(WriteBytes(data_ + "/b.txt", "\"\"\r\n"));

    // ".txt" gives the empty title, a leading dot does not hide an item, and the trailing space of
    // "a b " is part of its title.
    EXPECT_EQ(SortedTitles(), (Names{"", ".hidden", "a", "a b ", "b", "link", "新規データ"}));
}

TEST_F(ItemStoreTest, ListingIsReadAfreshEachTime) {
    EXPECT_EQ(SortedTitles(), Names{});
    Put("a", "");
    EXPECT_EQ(SortedTitles(), Names{"a"});
    // Renamed without the store's knowledge: a list of titles remembered from the call before
    // would still show "a".
    ASSERT_EQ(::rename(File("a").c_str(), File("b").c_str()), 0);
    EXPECT_EQ(SortedTitles(), Names{"b"});
}

TEST_F(ItemStoreTest, ListingOfAMissingFolderIsEmpty) {
    EXPECT_EQ(ItemStore(temp_.Path("none")).ListTitles().titles.ToStrings(), Names{});
}

// ---- Data folder and template ----

// The items hold passwords in plain text: only their user may even list them.
TEST_F(ItemStoreTest, CreateDataFolderMakesItPrivate) {
    // With the umask cleared, the mode checked below can only come from the store itself; a umask
    // such as 077 would make the folder private whatever mode was asked for.
    const mode_t umask = ::umask(0);
    ItemStore fresh(temp_.Path("fresh"));
    EXPECT_EQ(fresh.CreateDataFolder(), SystemError{});
    ::umask(umask);
    EXPECT_TRUE(std::filesystem::is_directory(temp_.Path("fresh")));
    EXPECT_EQ(ModeOf(temp_.Path("fresh")), 0700u);
    // A folder that already exists counts as success, so the call can be repeated.
    EXPECT_EQ(fresh.CreateDataFolder(), SystemError{});

    ASSERT_TRUE(WriteBytes(temp_.Path("plain"), "x"));
    // An ordinary file in the way is an error and is left as it was, not replaced by a folder.
    EXPECT_EQ(ItemStore(temp_.Path("plain")).CreateDataFolder(), SystemError{EEXIST});
    EXPECT_EQ(ReadBytes(temp_.Path("plain")), "x");
}

TEST_F(ItemStoreTest, CreateNewItemWritesTheTemplateAndReplacesAnEditedOne) {
    const std::string templateBytes = Encoded(NewItemTemplate());
    // The other checks compare the store with the same encoder it relies on; this fixed length is
    // the one that would notice a change in the encoded template.
    ASSERT_EQ(templateBytes.size(), 55u);

    EXPECT_EQ(store_.CreateNewItem().outcome, SaveOutcome::Written);
    EXPECT_EQ(Get("新規データ"), templateBytes);
    EXPECT_EQ(SortedTitles(), Names{"新規データ"});
    EXPECT_EQ(store_.ReadItem("新規データ").item, NewItemTemplate());

    // The template's title is overwritten even when an edited item holds it; there is no
    // TitleTaken here, unlike a rename.
    Put("新規データ", Encoded(Sample("")));
    EXPECT_EQ(store_.CreateNewItem().outcome, SaveOutcome::Written);
    EXPECT_EQ(Get("新規データ"), templateBytes);
    EXPECT_EQ(Listing(), Names{"新規データ.txt"});
}

// ---- A file from a Japanese Windows system ----

TEST_F(ItemStoreTest, ReadsAWindowsFileAndSavesItBackByteForByte) {
    const auto original = ReadBytes(test::FixturePath("windows-item.txt"));
    ASSERT_TRUE(original.has_value());
    Put("社内ポータル", *original);

    const Item item = store_.ReadItem("社内ポータル").item;
    // The inner quote in the second value and the line breaks in the comment must survive
    // decoding: neither may end its field early.
    EXPECT_EQ(item,
              (Item{"社内ポータル", "https://intra.example.co.jp/予定表/", "ログインＩＤ",
                    "yamada_taro", "パスワード", "ｱｲ\"9~x",
                    "社内ポータル。\r\n申請は「ソフト能力表」から―～－\r\n\r\n※月末締め\r\n"}));
    EXPECT_EQ(store_.ReadStoredUrl("社内ポータル"), "\"https://intra.example.co.jp/予定表/\"");

    // No original bytes are passed, so the file is encoded from the fields. Equal bytes below mean
    // that decoding lost nothing.
    EXPECT_EQ(store_.SaveItem("社内ポータル", item).outcome, SaveOutcome::Written);
    EXPECT_EQ(Get("社内ポータル"), original);
}

// Files whose fields cannot carry them: a lone CR inside the URL line, the NEC and IBM rows'
// codes that decode to characters code page 932 also has elsewhere, five lines with no comment.
// Their fields encode to other bytes; saved as read, they keep theirs, under a new title too.
TEST_F(ItemStoreTest, SavesTheBytesAsReadInPlaceOfTheFields) {
    for (const char* name : {"lone-cr-in-url", "nec-ibm-rows", "five-lines"}) {
        SCOPED_TRACE(name);
        const auto original = ReadBytes(test::FixturePath("unedited/"s + name + ".txt"));
        ASSERT_TRUE(original.has_value());
        Put(name, *original);
        const ItemRead read = store_.ReadItem(name);
        // The fingerprint carries the bytes as they were read, which are handed back to SaveItem
        // as its third argument.
        ASSERT_TRUE(read.fingerprint.has_value());
        // Guards the test itself: if the fields encoded to the same bytes, the checks below would
        // pass even if the bytes handed in were ignored.
        ASSERT_NE(Encoded(read.item), *original);

        EXPECT_EQ(store_.SaveItem(name, read.item, read.fingerprint->bytes).outcome,
                  SaveOutcome::Written);
        EXPECT_EQ(Get(name), original);

        // The rename path must write the handed bytes too, and the old name must be gone
        // afterwards.
        Item renamed = read.item;
        renamed.Title = StoredName(name + "-renamed"s);
        EXPECT_EQ(store_.SaveItem(name, renamed, read.fingerprint->bytes).outcome,
                  SaveOutcome::Written);
        EXPECT_EQ(Get(renamed.Title.Bytes()), original);
        EXPECT_FALSE(std::filesystem::exists(File(name)));
    }
}

// The bytes stand in for the fields only: the title is refused as always.
TEST_F(ItemStoreTest, ASaveAsReadRefusesTheTitlesAnySaveRefuses) {
    Put("memo", FormerBytes());
    Put("taken", Encoded(Sample("taken")));
    const std::string bytes = FormerBytes();
    // The s suffix keeps the NUL inside "a\0b"; a plain literal turned into a string would end at
    // it and give the harmless title "a".
    for (const auto& [title, refusal] : {std::pair{"a/b"s, SaveOutcome::TitleRefused},
                                         std::pair{"a\\b"s, SaveOutcome::TitleRefused},
                                         std::pair{"taken"s, SaveOutcome::TitleTaken},
                                         std::pair{"a\0b"s, SaveOutcome::Unencodable}}) {
        Item item = Sample(title);
        EXPECT_EQ(store_.SaveItem("memo", item, bytes).outcome, refusal) << title;
    }
    EXPECT_EQ(Listing(), (Names{"memo.txt", "taken.txt"}));
    EXPECT_EQ(Get("taken"), Encoded(Sample("taken")));
}

// ---- SaveItem ----

TEST_F(ItemStoreTest, SaveUnderTheSameTitleRewritesInPlace) {
    Put("memo", FormerBytes());
    EXPECT_EQ(store_.SaveItem("memo", Sample("memo")).outcome, SaveOutcome::Written);
    EXPECT_EQ(Get("memo"), Encoded(Sample("memo")));
    EXPECT_EQ(Listing(), Names{"memo.txt"});
    EXPECT_EQ(store_.ReadItem("memo").item, Sample("memo"));

    // No existence test on this path: a file another program removed is written anew.
    ASSERT_EQ(::unlink(File("memo").c_str()), 0);
    // The same situation under a new title gives NotFound instead, because a rename needs its
    // source.
    EXPECT_EQ(store_.SaveItem("memo", Sample("memo")).outcome, SaveOutcome::Written);
    EXPECT_EQ(Get("memo"), Encoded(Sample("memo")));
}

TEST_F(ItemStoreTest, SaveUnderAFreeTitleRenamesThenWrites) {
    Put("memo", FormerBytes());
    Put("other", "other bytes");
    EXPECT_EQ(store_.SaveItem("memo", Sample("note")).outcome, SaveOutcome::Written);
    EXPECT_EQ(Listing(), (Names{"note.txt", "other.txt"}));
    EXPECT_EQ(Get("note"), Encoded(Sample("note")));
    EXPECT_EQ(Get("other"), "other bytes");
    EXPECT_EQ(SortedTitles(), (Names{"note", "other"}));
}

TEST_F(ItemStoreTest, SaveUnderATakenTitleTouchesNothing) {
    Put("memo", FormerBytes());
    Put("note", "note bytes");
    // The title is found taken before anything is written, so the old item keeps its name as well
    // as its content.
    EXPECT_EQ(store_.SaveItem("memo", Sample("note")).outcome, SaveOutcome::TitleTaken);
    EXPECT_EQ(Get("memo"), FormerBytes());
    EXPECT_EQ(Get("note"), "note bytes");
    EXPECT_EQ(Listing(), (Names{"memo.txt", "note.txt"}));
}

TEST_F(ItemStoreTest, TitleDifferingOnlyInCaseTakesTheRenamePath) {
    Put("memo", FormerBytes());
    // Titles are compared byte for byte, so "memo" to "Memo" is a rename and not a rewrite;
    // afterwards only the new spelling is left.
    EXPECT_EQ(store_.SaveItem("memo", Sample("Memo")).outcome, SaveOutcome::Written);
    EXPECT_EQ(Listing(), Names{"Memo.txt"});
    EXPECT_EQ(Get("Memo"), Encoded(Sample("Memo")));

    // The existence test is exact too: "memo.txt" is another file here, and it is taken.
    Put("memo", FormerBytes());
    EXPECT_EQ(store_.SaveItem("Memo", Sample("memo")).outcome, SaveOutcome::TitleTaken);
    EXPECT_EQ(Get("memo"), FormerBytes());
}

TEST_F(ItemStoreTest, SaveAfterAnotherProgramRemovedTheFileIsNotFound) {
    Put("other", "other bytes");
    // "memo" was never written. The rename fails first, so no "note.txt" is created with the new
    // content.
    EXPECT_EQ(store_.SaveItem("memo", Sample("note")).outcome, SaveOutcome::NotFound);
    EXPECT_EQ(Listing(), Names{"other.txt"});
}

TEST_F(ItemStoreTest, SaveUnderTheEmptyTitleGivesDotTxt) {
    Put("memo", FormerBytes());
    // The empty title is a valid one and names the file ".txt"; it must not be mistaken for a
    // missing title, neither as the new title here nor as the old one below.
    EXPECT_EQ(store_.SaveItem("memo", Sample("")).outcome, SaveOutcome::Written);
    EXPECT_EQ(Listing(), Names{".txt"});
    EXPECT_EQ(SortedTitles(), Names{""});
    EXPECT_EQ(store_.ReadItem("").item, Sample(""));

    EXPECT_EQ(store_.SaveItem("", Sample("memo")).outcome, SaveOutcome::Written);
    EXPECT_EQ(Listing(), Names{"memo.txt"});
}

// A folder of the new title's name takes the title as another item would.
TEST_F(ItemStoreTest, AFolderBearingTheItemNameIsAFailureAndStaysAFolder) {
    Put("memo", FormerBytes());
    ASSERT_EQ(::mkdir(File("x").c_str(), 0777), 0);

    EXPECT_EQ(store_.SaveItem("memo", Sample("x")).outcome, SaveOutcome::TitleTaken);
    // Old and new title are equal, so nothing asks whether the name is taken; the folder makes the
    // write itself fail.
    EXPECT_EQ(store_.SaveItem("x", Sample("x")).outcome, SaveOutcome::Failed);

    EXPECT_EQ(Get("memo"), FormerBytes());
    EXPECT_TRUE(std::filesystem::is_directory(File("x")));
    EXPECT_TRUE(std::filesystem::is_empty(File("x")));
    EXPECT_EQ(Listing(), (Names{"memo.txt", "x.txt"}));
}

// A separator would name a file outside the data folder, and one may well exist there.
// A "/" can never be part of a file name; a "\" is refused where the user types a new title,
// since the item would leave the folder on Windows, where these files live too.
TEST_F(ItemStoreTest, TitlesWithSeparatorsNeverNameAFile) {
    Put("memo", FormerBytes());
    ASSERT_EQ(::mkdir((data_ + "/sub").c_str(), 0777), 0);
    // A real file where "sub/x" would lead. A title that slipped through would find something to
    // read, overwrite or delete, and the checks at the end would show it.
    Put("sub/x", FormerBytes());
    const Names before = Listing();

    for (const std::string title : {"sub/x", "sub\\x", "../x", "a\\b", "/", "\\"}) {
        // Old title "memo" is fine, so the refusal can only come from the new one. StoreItem,
        // which has no old title, must apply the same rule.
        EXPECT_EQ(store_.SaveItem("memo", Sample(title)).outcome, SaveOutcome::TitleRefused)
            << title;
        EXPECT_EQ(store_.StoreItem(Sample(title)).outcome, SaveOutcome::TitleRefused) << title;
    }
    // The titles with a "\" are left out here, because as a stored name such a title is valid on
    // Linux.
    for (const std::string title : {"sub/x", "../x", "/"}) {
        EXPECT_EQ(store_.SaveItem(StoredName(title), Sample(title)).outcome,
                  SaveOutcome::TitleRefused)
            << title;
        // The new title is acceptable this time, so the separator in the old one decides: it names
        // no item, and the answer is NotFound and not TitleRefused.
        EXPECT_EQ(store_.SaveItem(StoredName(title), Sample("fresh")).outcome,
                  SaveOutcome::NotFound)
            << title;
        EXPECT_EQ(store_.RemoveItem(StoredName(title)).outcome, RemoveOutcome::NotFound) << title;
        EXPECT_EQ(store_.ReadItem(StoredName(title)).state, ReadState::Unreadable) << title;
        EXPECT_EQ(store_.ReadStoredUrl(StoredName(title)), "") << title;
    }
    EXPECT_EQ(store_.ReadItem("sub/x").item, OnlyTitle("sub/x"));

    EXPECT_EQ(Listing(), before);
    EXPECT_EQ(ListNames(data_ + "/sub"), Names{"x.txt"});
    EXPECT_EQ(Get("sub/x"), FormerBytes());
    EXPECT_EQ(Get("memo"), FormerBytes());
    // "../x" would have ended up beside the data folder, so the folder above it is checked too.
    EXPECT_EQ(ListNames(temp_.Path()), Names{"data"});
}

// One item that cannot be encoded, with the name its test case is shown under.
struct Refused {
    const char* name;
    Item item;
};

// GoogleTest finds this by its name and argument type, and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

// Takes the folder and helpers from ItemStoreTest and adds the parameter, so each refused item
// starts with a fresh data folder.
class Unencodable : public ItemStoreTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(Unencodable, IsRefusedBeforeAnyFileIsTouched) {
    const Item& item = GetParam().item;
    Put("memo", FormerBytes());
    const std::string& title = item.Title.Bytes();
    // Creates "t.txt" in each case: for the title "t\0x" the part before the NUL is taken, and
    // where there is no NUL, find gives npos and substr returns the whole title.
    Put(title.substr(0, title.find('\0')), FormerBytes());
    const Names before = Listing();

    // The three ways to write: in place, as a new item, and with a rename. For the last one the
    // refusal has to come before the rename, or "memo.txt" would be gone from the listing.
    EXPECT_EQ(store_.SaveItem(item.Title, item).outcome, SaveOutcome::Unencodable);
    EXPECT_EQ(store_.StoreItem(item).outcome, SaveOutcome::Unencodable);
    EXPECT_EQ(store_.SaveItem("memo", item).outcome, SaveOutcome::Unencodable);

    EXPECT_EQ(Listing(), before);
    for (const std::string& name : before) {
        EXPECT_EQ(ReadBytes(data_ + "/" + name), FormerBytes()) << name;
    }
}

// Sets one text field by member pointer. The title is a StoredName and not a std::string, so a
// case with a special title has to build its item itself.
Item With(std::string Item::*field, const std::string& text) {
    Item item = Sample("t");
    item.*field = text;
    return item;
}

// U+FFFD is refused although it is valid text, as it marks bytes lost in reading. A CR or CR LF is
// refused in a custom field, where it would break the file's lines. The NUL title is built with
// its length, 3, because the literal alone would end after "t". GoogleTest accepts only letters,
// digits and underscores in the case names.
INSTANTIATE_TEST_SUITE_P(
    ItemStore, Unencodable,
    ::testing::Values(Refused{"EmojiInUrl", With(&Item::URL, "https://example.jp/" + kEmoji)},
                      Refused{"EmojiInComment", With(&Item::Comment, "a\r\n" + kEmoji)},
                      Refused{"ReplacementInComment", With(&Item::Comment, "part" + kFFFD)},
                      Refused{"CrInCustom1Value", With(&Item::Custom1Value, "a\rb")},
                      Refused{"CrLfInCustom2Title", With(&Item::Custom2Title, "a\r\nb")},
                      Refused{"NulInTitle", Item{.Title = StoredName(std::string("t\0x", 3))}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- RemoveItem ----

TEST_F(ItemStoreTest, RemoveTakesTheTitleLiterally) {
    for (const char* title : {"a*", "a?", "ab", "a", "[a]"}) {
        Put(title, "x");
    }
    // Taken as a pattern, "a*" would match four of the five titles; only the file with the literal
    // star may go.
    EXPECT_EQ(store_.RemoveItem("a*").outcome, RemoveOutcome::Removed);
    EXPECT_EQ(Listing(), (Names{"[a].txt", "a.txt", "a?.txt", "ab.txt"}));
    EXPECT_EQ(store_.RemoveItem("a?").outcome, RemoveOutcome::Removed);
    EXPECT_EQ(store_.RemoveItem("[a]").outcome, RemoveOutcome::Removed);
    EXPECT_EQ(Listing(), (Names{"a.txt", "ab.txt"}));
}

TEST_F(ItemStoreTest, RemoveOfAMissingFileOrAFolder) {
    EXPECT_EQ(store_.RemoveItem("none").outcome, RemoveOutcome::NotFound);
    ASSERT_EQ(::mkdir(File("d").c_str(), 0777), 0);
    // Something bears the name, so the answer is Failed and not NotFound, and the folder stays.
    EXPECT_EQ(store_.RemoveItem("d").outcome, RemoveOutcome::Failed);
    EXPECT_TRUE(std::filesystem::is_directory(File("d")));
}

// ---- Failures of the file system ----

TEST_F(ItemStoreTest, AMissingDataFolderIsAFailureNotAMissingItem) {
    ItemStore gone(temp_.Path("gone"));
    EXPECT_EQ(gone.StoreItem(Sample("memo")).outcome, SaveOutcome::Failed);
    EXPECT_EQ(gone.CreateNewItem().outcome, SaveOutcome::Failed);
    EXPECT_EQ(gone.SaveItem("memo", Sample("memo")).outcome, SaveOutcome::Failed);
    // In a folder that exists, a missing "memo" gives NotFound on this path. With the folder
    // itself missing the outcome must differ, so that the user is not told that just one item is
    // gone.
    EXPECT_EQ(gone.SaveItem("memo", Sample("note")).outcome, SaveOutcome::Failed);
    EXPECT_EQ(gone.ReadItem("memo").item, OnlyTitle("memo"));
    // Saving never creates the data folder on the side; that is left to CreateDataFolder.
    EXPECT_FALSE(std::filesystem::exists(temp_.Path("gone")));
}

// A name the file system refuses: no file changes and no temporary file stays behind.
TEST_F(ItemStoreTest, ATitleTooLongForTheFileSystemIsAFailure) {
    Put("memo", FormerBytes());
    // With ".txt" the name has 304 bytes, above the 255 that Linux allows for one file name.
    const std::string tooLong(300, 'a');
    EXPECT_EQ(store_.StoreItem(Sample(tooLong)).outcome, SaveOutcome::Failed);
    EXPECT_EQ(store_.SaveItem(StoredName(tooLong), Sample(tooLong)).outcome, SaveOutcome::Failed);
    // The rename is what fails here, so "memo" keeps both its name and its content.
    EXPECT_EQ(store_.SaveItem("memo", Sample(tooLong)).outcome, SaveOutcome::Failed);
    EXPECT_EQ(store_.RemoveItem(StoredName(tooLong)).outcome, RemoveOutcome::Failed);
    EXPECT_EQ(store_.ReadItem(StoredName(tooLong)).item, OnlyTitle(tooLong));
    EXPECT_EQ(Get("memo"), FormerBytes());
    EXPECT_EQ(Listing(), Names{"memo.txt"});
}

// A rewrite keeps what the user chose, but never a bit that would let the file run as another
// user; a new item is the user's alone whatever the umask.
TEST_F(ItemStoreTest, ARewriteKeepsTheItemsRwxBitsAndANewItemIsPrivate) {
    // The mode of the file before the save and the one expected after it.
    struct Kept {
        mode_t before;
        mode_t after;
    };
    // Only the nine rwx bits carry over: 04755 loses the set-user-ID bit and becomes 0755, 02700
    // loses set-group-ID, and 01644 loses the sticky bit.
    for (const Kept& c : {Kept{0600, 0600}, Kept{0644, 0644}, Kept{0640, 0640}, Kept{0666, 0666},
                          Kept{04755, 0755}, Kept{02700, 0700}, Kept{01644, 0644}}) {
        SCOPED_TRACE(testing::Message() << std::oct << c.before);
        Put("memo", FormerBytes());
        ASSERT_EQ(::chmod(File("memo").c_str(), c.before), 0);
        EXPECT_EQ(store_.SaveItem("memo", Sample("memo")).outcome, SaveOutcome::Written);
        EXPECT_EQ(ModeOf(File("memo")), c.after);
        // The rename path rewrites the renamed file: the same mode.
        EXPECT_EQ(store_.SaveItem("memo", Sample("note")).outcome, SaveOutcome::Written);
        EXPECT_EQ(ModeOf(File("note")), c.after);
        // Frees the title for the next round, whose rename would otherwise end in TitleTaken.
        ASSERT_EQ(::unlink(File("note").c_str()), 0);
    }

    // 0277 is the telling mask: a file created with 0600 under it would get 0600 & ~0277 = 0400.
    // Expecting 0600 means the mode may not depend on the umask.
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{027}, mode_t{0277}}) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask);
        // The umask belongs to the whole process. The outcomes are stored and the mask is put back
        // before anything is asserted, since a failed ASSERT would return with the mask still
        // changed.
        const mode_t oldMask = ::umask(mask);
        const SaveOutcome created = store_.StoreItem(Sample("fresh")).outcome;
        const SaveOutcome template55 = store_.CreateNewItem().outcome;
        ::umask(oldMask);
        EXPECT_EQ(created, SaveOutcome::Written);
        EXPECT_EQ(template55, SaveOutcome::Written);
        EXPECT_EQ(ModeOf(File("fresh")), 0600u);
        EXPECT_EQ(ModeOf(File("新規データ")), 0600u);
        // Both files must be new in each round; a file left over would be rewritten with the mode
        // it already has, and the mask would not be tested.
        ASSERT_EQ(::unlink(File("fresh").c_str()), 0);
        ASSERT_EQ(::unlink(File("新規データ").c_str()), 0);
    }
}

// A link in place of an item is replaced by the item; the file it pointed at is not the item's,
// and neither its mode nor its content is taken.
// Only a link to an ordinary file is an item; any other link bearing an item's name is replaced
// by the item's file, privately, and what it led to is left alone.
TEST_F(ItemStoreTest, ALinkToAnythingButAFileIsReplacedPrivately) {
    ASSERT_EQ(::mkdir(temp_.Path("folder").c_str(), 0755), 0);
    // The link text is resolved from the data folder, so these lead to "folder", which exists
    // beside it, and to "none", which does not.
    ASSERT_EQ(::symlink("../folder", File("memo").c_str()), 0);
    ASSERT_EQ(::symlink("../none", File("gone").c_str()), 0);

    EXPECT_EQ(store_.StoreItem(Sample("memo")).outcome, SaveOutcome::Written);
    EXPECT_EQ(store_.StoreItem(Sample("gone")).outcome, SaveOutcome::Written);

    for (const char* title : {"memo", "gone"}) {
        struct stat st {};
        // lstat looks at the entry itself. stat would follow a link that was still there and
        // report on its target.
        ASSERT_EQ(::lstat(File(title).c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << title;
        EXPECT_EQ(st.st_mode & 07777, 0600u) << title;
        EXPECT_EQ(Get(title), Encoded(Sample(title)));
    }
    // Writing through the links would have put a file into the folder or created "none"; both must
    // be as before.
    EXPECT_TRUE(std::filesystem::is_empty(temp_.Path("folder")));
    EXPECT_FALSE(std::filesystem::exists(temp_.Path("none")));
}

TEST_F(ItemStoreTest, AShortWriteNeverTruncatesTheItem) {
    Put("memo", FormerBytes());
    Item big = Sample("memo");
    big.Comment = std::string(8192, 'c');
    Item bigNote = big;
    bigNote.Title = "note";

    // Kept outside the block so they can be checked after it. They start as Written, which none of
    // the checks accepts, so a call that was left out would show.
    SaveOutcome sameTitle = SaveOutcome::Written;
    SaveOutcome renamed = SaveOutcome::Written;
    SaveOutcome template55 = SaveOutcome::Written;
    {
        // Both the 8192-byte comment and the 55-byte template are longer than 40 bytes, so none of
        // the three writes can be completed.
        FileSizeLimit limit(40);
        ASSERT_TRUE(limit.Active());
        sameTitle = store_.SaveItem("memo", big).outcome;
        template55 = store_.CreateNewItem().outcome;
        // This has to come last: the rename succeeds, and "memo" no longer exists for the save
        // under the same title.
        renamed = store_.SaveItem("memo", bigNote).outcome;
    }
    EXPECT_EQ(sameTitle, SaveOutcome::Failed);
    EXPECT_EQ(template55, SaveOutcome::Failed);
    EXPECT_EQ(renamed, SaveOutcome::RenamedNotWritten);
    EXPECT_EQ(Get("note"), FormerBytes());
    // Neither a temporary file nor a half-written template may remain.
    EXPECT_EQ(Listing(), Names{"note.txt"});
}

// A small tmpfs of its own, so that the disk really is full.
class FullDiskTest : public ItemStoreTest {
  protected:
    // The base class has to run first, because it creates the folder that the tmpfs is mounted on.
    // Mounting needs privileges, so without them the tests are skipped and not failed.
    void SetUp() override {
        ItemStoreTest::SetUp();
        if (::mount("tmpfs", data_.c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        mounted_ = true;
    }
    // Runs after a skip as well, hence the flag: only a mount that succeeded is undone. It also
    // runs before temp_ is destroyed, so the mount is gone from the folder by then.
    void TearDown() override {
        if (mounted_) {
            ::umount2(data_.c_str(), MNT_DETACH);
        }
    }

    // Takes every free block; returns the number of bytes written.
    std::size_t FillDisk() const {
        const int fd = ::open((data_ + "/filler.bin").c_str(), O_WRONLY | O_CREAT, 0644);
        std::size_t total = 0;
        // The total is still 0 here, which the caller's check that something was written turns
        // into a failure.
        if (fd < 0) {
            return total;
        }
        const std::string block(4096, 'f');
        // Whole blocks first for speed, then single bytes for a rest smaller than a block; each
        // size is repeated until a write fails. A short write adds only what was really written.
        for (std::size_t size : {block.size(), std::size_t{1}}) {
            while (true) {
                const ssize_t n = ::write(fd, block.data(), size);
                if (n <= 0) {
                    break;
                }
                total += static_cast<std::size_t>(n);
            }
        }
        ::close(fd);
        return total;
    }

    bool mounted_ = false;
};

TEST_F(FullDiskTest, ASaveOnAFullDiskKeepsTheFormerContent) {
    // Both files must exist before the disk is filled, as there is no room for them later.
    Put("memo", FormerBytes());
    Put("keep", FormerBytes());
    ASSERT_GT(FillDisk(), 0u);
    // Proves that the disk is full before the store is tested, since otherwise the failures
    // expected below would mean nothing. The attempt may leave an empty file, which is removed so
    // that it does not show up in the listing.
    ASSERT_FALSE(WriteBytes(data_ + "/probe.bin", "x")) << "the disk is not full";
    ::unlink((data_ + "/probe.bin").c_str());

    // The new content does not fit, and the old content must not have been given up to make room
    // for it.
    EXPECT_EQ(store_.SaveItem("memo", Sample("memo")).outcome, SaveOutcome::Failed);
    EXPECT_EQ(Get("memo"), FormerBytes());
    EXPECT_EQ(store_.CreateNewItem().outcome, SaveOutcome::Failed);

    // The rename needs no space and stays done; the renamed file holds its former content.
    EXPECT_EQ(store_.SaveItem("memo", Sample("note")).outcome, SaveOutcome::RenamedNotWritten);
    EXPECT_EQ(Get("note"), FormerBytes());
    EXPECT_EQ(Get("keep"), FormerBytes());
    // "keep.txt" was not involved and is unchanged, and no remains of the three failed writes are
    // listed.
    EXPECT_EQ(Listing(), (Names{"filler.bin", "keep.txt", "note.txt"}));
}

// ---- Reading what is there ----

// Not an empty item: the window must be able to tell, and refuse to save over it.
TEST_F(ItemStoreTest, AFileThatCannotBeReadIsUnreadableWithItsReason) {
    ASSERT_EQ(::mkfifo(File("pipe").c_str(), 0666), 0);
    ASSERT_EQ(::mkdir(File("folder").c_str(), 0777), 0);
    struct Case {
        std::string title;
        int error;
    };
    // A name with a NUL cannot belong to a file, so it reports the same error as a missing one.
    // The pipe must give its error at once and not wait for a writer.
    for (const Case& c : {Case{"none", ENOENT}, Case{std::string("a\0b", 3), ENOENT},
                          Case{"pipe", EINVAL}, Case{"folder", EISDIR}}) {
        const ItemRead read = store_.ReadItem(StoredName(c.title));
        EXPECT_EQ(read.state, ReadState::Unreadable) << c.title;
        EXPECT_EQ(read.error, SystemError{c.error}) << c.title;
        // The title survives even when nothing could be read, NUL included.
        EXPECT_EQ(read.item, OnlyTitle(c.title));
        EXPECT_EQ(store_.ReadStoredUrl(StoredName(c.title)), "");
    }
}

std::string Junk(std::size_t size) {
    return test::JunkBytes(size, 12345);
}

TEST_F(ItemStoreTest, MalformedFilesReadWithoutFailing) {
    // "short" breaks off inside its second line. "bad" mixes bytes invalid in code page 932 with
    // stray CRs and NULs; the s suffix keeps the NULs, at which a plain literal would end.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"empty", ""},
        {"short", "\"a\"\r\n\"b"},
        {"bad", "\"\x80\xFF\"\r\n\x81\r\r\r\"\x81\"\r\n\0\0\0\0\r\"\xA0\xFD\xFE\xFF\x82\r\n"s},
        {"junk", Junk(64 * 1024)},
    };
    for (const auto& [title, bytes] : files) {
        Put(title, bytes);
        const Item item = store_.ReadItem(StoredName(title)).item;
        EXPECT_EQ(item.Title, StoredName(title));
        // Whatever the bytes were, the fields must come out as valid UTF-8, because undecodable
        // bytes are replaced and not passed through.
        for (const std::string* field : {&item.URL, &item.Custom1Title, &item.Custom1Value,
                                         &item.Custom2Title, &item.Custom2Value, &item.Comment}) {
            EXPECT_TRUE(IsUtf8(*field)) << title;
        }
        EXPECT_TRUE(IsUtf8(store_.ReadStoredUrl(StoredName(title)))) << title;
    }
    EXPECT_EQ(store_.ReadItem("empty").item, OnlyTitle("empty"));
    // Read to the end: whatever it holds, nothing more is there to lose.
    EXPECT_EQ(store_.ReadItem("junk").state, ReadState::Whole);
    EXPECT_EQ(store_.ReadItem("empty").state, ReadState::Whole);
    EXPECT_EQ(store_.ReadStoredUrl("empty"), "");
    // The second line has an opening quote but no end, and its field reads as empty and not as
    // "b".
    EXPECT_EQ(store_.ReadItem("short").item, (Item{"short", "a", "", "", "", "", ""}));

    // Bytes that are not code page 932 must not be saved back as something else.
    for (const auto& [title, bytes] : files) {
        // Only these two hold undecodable bytes. Their items are saved from the fields, without
        // the bytes as read, so the replacement characters in them cause the refusal.
        if (title == "bad" || title == "junk") {
            EXPECT_EQ(
                store_.SaveItem(StoredName(title), store_.ReadItem(StoredName(title)).item).outcome,
                SaveOutcome::Unencodable);
            // Compared inside EXPECT_TRUE so that a failure does not print 64 KiB of junk, as
            // EXPECT_EQ would.
            EXPECT_TRUE(Get(title) == bytes) << title << " changed";
        }
    }
}

TEST_F(ItemStoreTest, StoredUrlIsTheFirstLineWithItsQuotes) {
    Put("empty-url", Encoded(Item{"", "", "x", "y", "z", "w", "c"}));
    // An empty URL still has its two quotes, which sets it apart from the empty string returned
    // for an empty or unreadable file.
    EXPECT_EQ(store_.ReadStoredUrl("empty-url"), "\"\"");
    Put("one-line", "\"http://a/\"");
    EXPECT_EQ(store_.ReadStoredUrl("one-line"), "\"http://a/\"");
    // The URL is asked for alone, so bytes that cannot be decoded further down do not affect it.
    Put("bad-comment", "\"u\"\r\n\x80\x80\x80");
    EXPECT_EQ(store_.ReadStoredUrl("bad-comment"), "\"u\"");
}

// An item bigger than the bound is read only in part, and that part can never replace it.
TEST_F(ItemStoreTest, AnOversizedFileIsReadInPartAndCannotBeSavedBack) {
    const std::size_t bound = ItemStore::kMaxItemFileBytes;
    const std::string head = "\"http://big/\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n";
    // head is 35 bytes long; with two quotes and CR LF around the x's the file is 39 bytes over
    // the bound, so the cut falls inside the comment.
    const std::string big = head + "\"" + std::string(bound, 'x') + "\"\r\n";
    Put("big", big);

    const ItemRead read = store_.ReadItem("big");
    EXPECT_EQ(read.state, ReadState::Cut);
    const Item& item = read.item;
    EXPECT_EQ(item.URL, "http://big/");
    EXPECT_EQ(item.Custom2Value, "d");
    // Must be an ASSERT: with a shorter comment the unsigned subtraction below would wrap around,
    // and substr would throw.
    ASSERT_GE(item.Comment.size(), kFFFD.size());
    // The cut comment ends in the replacement character. That mark is what makes both saves below
    // fail as Unencodable, so the part that was read cannot replace the whole.
    EXPECT_EQ(item.Comment.substr(item.Comment.size() - kFFFD.size()), kFFFD);
    EXPECT_EQ(store_.ReadStoredUrl("big"), "\"http://big/\"");

    EXPECT_EQ(store_.SaveItem("big", item).outcome, SaveOutcome::Unencodable);
    Item renamed = item;
    renamed.Title = "moved";
    // A new title must not get around the refusal, and the refusal must come before the rename, so
    // "big.txt" keeps its name.
    EXPECT_EQ(store_.SaveItem("big", renamed).outcome, SaveOutcome::Unencodable);
    EXPECT_EQ(Listing(), Names{"big.txt"});
    EXPECT_TRUE(Get("big") == big) << "the oversized file changed";

    // Exactly at the bound the file is whole.
    const std::string exact = head + "\"" + std::string(bound - head.size() - 4, 'x') + "\"\r\n";
    // 35 bytes of head, an opening quote, bound - 39 bytes of text, a closing quote and CR LF add
    // up to exactly the bound. One byte more would be cut.
    ASSERT_EQ(exact.size(), bound);
    Put("exact", exact);
    EXPECT_TRUE(store_.ReadItem("exact").item.Comment == std::string(bound - head.size() - 4, 'x'));

    // A first line that does not end within the bound is no URL.
    Put("long-url", std::string(bound + 1, 'u'));
    EXPECT_EQ(store_.ReadStoredUrl("long-url"), "");
}

}  // namespace
}  // namespace torvela
