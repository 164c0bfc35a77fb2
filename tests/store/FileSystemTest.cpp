/*
 * Exercises the file primitives beneath the item store against real files, with a new temporary
 * folder for each test. Reads are bounded and report separately whether they failed and whether
 * the bound cut them short, so the tests check error, bytes and truncated together. Writes come in
 * two forms: ReplaceFile overwrites its target, while MoveFile gives a file a new name and new
 * content but refuses a name already taken. Listings are checked for what they leave out as much
 * as for what they hold. A default SystemError or SaveResult stands for success.
 */
#include "store/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "store/MoveFile.h"
#include "store/Rewrite.h"
#include "tests/support/TempFolder.h"

namespace torvela {
namespace {

using test::ListNames;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using Names = std::vector<std::string>;

// One bounded read: the limit passed in, the bytes expected back, and whether the limit cut
// something off.
struct Bounded {
    std::size_t maxBytes;
    std::string bytes;
    bool truncated;
};

// The bound is where a partial item could slip through as a whole one.
TEST(FileSystem, ReadFileStopsAtTheBoundAndSaysSo) {
    TempFolder temp;
    const std::string path = temp.Path("f");
    ASSERT_TRUE(WriteBytes(path, "0123456789"));
    // The file has ten bytes, so bound 10 is the edge: all is read and nothing is left over. Bound
    // 9 loses the last byte and must say so, and so must bound 0, which reads nothing.
    for (const Bounded& c : {Bounded{100, "0123456789", false}, Bounded{10, "0123456789", false},
                             Bounded{9, "012345678", true}, Bounded{0, "", true}}) {
        const fs::ReadResult r = fs::ReadFile(path, c.maxBytes);
        EXPECT_EQ(r.error, SystemError{});
        EXPECT_EQ(r.bytes, c.bytes) << c.maxBytes;
        EXPECT_EQ(r.truncated, c.truncated) << c.maxBytes;
    }
}

TEST(FileSystem, ReadUntilTakesTheStopByteOnly) {
    TempFolder temp;
    const std::string path = temp.Path("f");
    ASSERT_TRUE(WriteBytes(path, "ab\rcd\r"));
    // The stop byte counts towards the bound and is returned. With bound 3 the CR is the third
    // byte, so the line is complete; with bound 2 the read ends before it and is truncated.
    for (const Bounded& c :
         {Bounded{100, "ab\r", false}, Bounded{3, "ab\r", false}, Bounded{2, "ab", true}}) {
        const fs::ReadResult r = fs::ReadUntil(path, '\r', c.maxBytes);
        EXPECT_EQ(r.error, SystemError{});
        EXPECT_EQ(r.bytes, c.bytes) << c.maxBytes;
        EXPECT_EQ(r.truncated, c.truncated) << c.maxBytes;
    }

    // Without a stop byte the end of the file ends the read, and four bytes under a bound of 4 are
    // still whole.
    ASSERT_TRUE(WriteBytes(path, "abcd"));
    EXPECT_EQ(fs::ReadUntil(path, '\r', 100).bytes, "abcd");
    EXPECT_FALSE(fs::ReadUntil(path, '\r', 4).truncated);

    // A stop byte far beyond the first read.
    const std::string longLine = std::string(200000, 'a') + "\r";
    ASSERT_TRUE(WriteBytes(path, longLine + "rest"));
    EXPECT_EQ(fs::ReadUntil(path, '\r', 1 << 20).bytes, longLine);
}

TEST(FileSystem, ReadsOnlyRegularFiles) {
    TempFolder temp;
    EXPECT_EQ(fs::ReadFile(temp.Path("none"), 10).error, SystemError{ENOENT});
    EXPECT_NE(fs::ReadFile(temp.Path(), 10).error, SystemError{});
    // A plain open of a pipe for reading waits for a writer, and there is none here; that an error
    // comes back shows the read does not hang.
    ASSERT_EQ(::mkfifo(temp.Path("fifo").c_str(), 0666), 0);
    EXPECT_NE(fs::ReadFile(temp.Path("fifo"), 10).error, SystemError{});
    EXPECT_NE(fs::ReadUntil(temp.Path("fifo"), '\r', 10).error, SystemError{});
}

TEST(FileSystem, MoveFileNeverReplacesAndLeavesOneName) {
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.Path("a"), "A"));
    ASSERT_TRUE(WriteBytes(temp.Path("b"), "B"));
    // The target name is taken, so neither file may change, not even the source's content.
    EXPECT_EQ(fs::MoveFile(temp.Path(), "a", "b", "new"), SaveResult{SaveOutcome::TitleTaken});
    EXPECT_EQ(ReadBytes(temp.Path("a")), "A");
    EXPECT_EQ(ReadBytes(temp.Path("b")), "B");

    EXPECT_EQ(fs::MoveFile(temp.Path(), "a", "c", "new"), SaveResult{});
    EXPECT_EQ(ListNames(temp.Path()), (Names{"b", "c"}));
    EXPECT_EQ(ReadBytes(temp.Path("c")), "new");
    // The move to "c" used up "a", so this one finds no source and must not create "d" from the
    // new content.
    EXPECT_EQ(fs::MoveFile(temp.Path(), "a", "d", "new"),
              (SaveResult{SaveOutcome::NotFound, {ENOENT}}));
    EXPECT_EQ(ListNames(temp.Path()), (Names{"b", "c"}));
}

TEST(FileSystem, ReplaceFileLeavesOnlyTheTarget) {
    TempFolder temp;
    const std::string path = temp.Path("x.txt");
    EXPECT_EQ(fs::ReplaceFile(temp.Path(), path, "first"), SystemError{});
    // Empty content is a valid replacement and must not be taken for a failure.
    EXPECT_EQ(fs::ReplaceFile(temp.Path(), path, ""), SystemError{});
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(fs::ReplaceFile(temp.Path(), path, "second"), SystemError{});
    EXPECT_EQ(ReadBytes(path), "second");
    EXPECT_EQ(ListNames(temp.Path()), Names{"x.txt"});

    EXPECT_EQ(fs::ReplaceFile(temp.Path("none"), temp.Path("none/x.txt"), "x"),
              SystemError{ENOENT});
}

TEST(FileSystem, ListRegularFilesTakesLinksToOneAndSkipsEverythingElse) {
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.Path("file"), ""));
    ASSERT_TRUE(WriteBytes(temp.Path(".dot"), ""));
    ASSERT_EQ(::mkdir(temp.Path("dir").c_str(), 0777), 0);
    ASSERT_EQ(::mkfifo(temp.Path("fifo").c_str(), 0666), 0);
    ASSERT_EQ(::symlink("file", temp.Path("link").c_str()), 0);
    ASSERT_EQ(::symlink("link", temp.Path("link to link").c_str()), 0);
    ASSERT_EQ(::symlink("none", temp.Path("dangling").c_str()), 0);
    ASSERT_EQ(::symlink("dir", temp.Path("to dir").c_str()), 0);
    ASSERT_EQ(::symlink("fifo", temp.Path("to fifo").c_str()), 0);
    // A link to itself never resolves; it has to be skipped without making the whole listing fail.
    ASSERT_EQ(::symlink("loop", temp.Path("loop").c_str()), 0);

    fs::Listing listing = fs::ListRegularFiles(temp.Path());
    EXPECT_EQ(listing.error, SystemError{});
    // A folder is read in no fixed order, so the names are sorted before they are compared.
    Names names = listing.names.ToStrings();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Names{".dot", "file", "link", "link to link"}));
    listing = fs::ListRegularFiles(temp.Path("none"));
    EXPECT_EQ(listing.error, SystemError{ENOENT});
    EXPECT_TRUE(listing.names.empty());
}

// Names are sorted out as they are read: those with the suffix go into the one buffer without
// it, without disturbing the names around them; the others come apart, whole.
TEST(FileSystem, ListRegularFilesCutsTheSuffixAndSetsTheOtherNamesApart) {
    TempFolder temp;
    // ".txt" is nothing but the suffix and becomes the empty name. "x.TXT" differs in case, so it
    // keeps its whole name among the others.
    for (const char* name : {"alpha.txt", "skip", ".txt", "b.txt", "long name.txt", "x.TXT"}) {
        ASSERT_TRUE(WriteBytes(temp.Path(name), ""));
    }
    // The suffix alone is not enough: this folder must turn up neither in names nor in others.
    ASSERT_EQ(::mkdir(temp.Path("dir.txt").c_str(), 0777), 0);

    fs::Listing listing = fs::ListRegularFiles(temp.Path(), ".txt");

    EXPECT_EQ(listing.error, SystemError{});
    Names names = listing.names.ToStrings();
    std::sort(names.begin(), names.end());
    std::sort(listing.others.begin(), listing.others.end());
    EXPECT_EQ(names, (Names{"", "alpha", "b", "long name"}));
    EXPECT_EQ(listing.others, (Names{"skip", "x.TXT"}));
}

}  // namespace
}  // namespace torvela
