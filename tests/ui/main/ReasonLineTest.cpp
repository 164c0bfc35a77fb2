#include "ui/main/ReasonLine.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <ostream>
#include <string>

#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

// The reason line of the errors that real calls on real files give, in the words a user reads.
namespace torvela {
namespace {

Item Sample(const std::string& title) {
    return Item{StoredName(title), "https://example.jp/", "ID", "taro", "PASSWORD",
                "secret",          std::string(4096, 'c')};
}

// Makes the store fail as a user meets it, and gives the system's reason. An empty reason: this
// user cannot stage it (a mount needs root; root may read any file).
struct Staged {
    std::string name;
    std::function<SystemError(test::TempFolder&)> fail;
    std::string words;  // after 「理由: 」
};

void PrintTo(const Staged& c, std::ostream* os) {
    *os << c.name;
}

SystemError ReadError(const ItemStore& store, const StoredName& title) {
    return store.ReadItem(title).error;
}

// A tmpfs of the given options on the folder, left mounted until the test's folder goes.
bool MountTmpfs(const std::string& folder, const char* options, unsigned long flags = 0) {
    return ::mkdir(folder.c_str(), 0700) == 0 &&
           ::mount("tmpfs", folder.c_str(), "tmpfs", flags, options) == 0;
}

const Staged kStaged[] = {
    {"AFileThatIsNotThere",
     [](test::TempFolder& temp) {
         const ItemStore store(temp.Path());
         return ReadError(store, "missing");
     },
     "ファイルまたはフォルダが見つかりません。"},
    {"AFolderInTheItemsPlace",
     [](test::TempFolder& temp) {
         ::mkdir(temp.Path("memo.txt").c_str(), 0700);
         return ReadError(ItemStore(temp.Path()), "memo");
     },
     "ファイルではなくフォルダです。"},
    {"ADataFolderThatIsAFile",
     [](test::TempFolder& temp) {
         test::WriteBytes(temp.Path("data"), "");
         return ReadError(ItemStore(temp.Path("data")), "memo");
     },
     "パスの途中にフォルダではないものがあります。"},
    {"ALinkToItself",
     [](test::TempFolder& temp) {
         ::symlink("memo.txt", temp.Path("memo.txt").c_str());
         return ReadError(ItemStore(temp.Path()), "memo");
     },
     "シンボリックリンクが多すぎるか、循環しています。"},
    {"AFifoInTheItemsPlace",
     [](test::TempFolder& temp) {
         ::mkfifo(temp.Path("memo.txt").c_str(), 0600);
         return ReadError(ItemStore(temp.Path()), "memo");
     },
     "パラメーターが間違っています。"},
    // Root reads it all the same: staged in the run as an ordinary user.
    {"AFileTheUserMayNotRead",
     [](test::TempFolder& temp) {
         test::WriteBytes(temp.Path("memo.txt"), "\"\"\r\n");
         ::chmod(temp.Path("memo.txt").c_str(), 0);
         return ReadError(ItemStore(temp.Path()), "memo");
     },
     "アクセスが拒否されました。"},
    {"ATitleTooLong",
     [](test::TempFolder& temp) {
         return ItemStore(temp.Path()).StoreItem(Sample(std::string(300, 'a'))).error;
     },
     "ファイル名が長すぎます。"},
    {"AFolderMadeAgain",
     [](test::TempFolder& temp) {
         test::WriteBytes(temp.Path("data"), "");
         return ItemStore(temp.Path("data")).CreateDataFolder();
     },
     "同じ名前のファイルが既に存在します。"},
    // A file-size limit is a full disk to the user.
    {"AFileSizeLimit",
     [](test::TempFolder& temp) {
         const test::FileSizeLimit limit(64);
         return ItemStore(temp.Path()).StoreItem(Sample("memo")).error;
     },
     "ディスクに十分な空き領域がありません。"},
    {"AFullDisk",
     [](test::TempFolder& temp) {
         if (!MountTmpfs(temp.Path("disk"), "size=4k")) {
             return SystemError{};
         }
         const SystemError error = ItemStore(temp.Path("disk")).StoreItem(Sample("memo")).error;
         ::umount2(temp.Path("disk").c_str(), MNT_DETACH);
         return error;
     },
     "ディスクに十分な空き領域がありません。"},
    {"AReadOnlyDisk",
     [](test::TempFolder& temp) {
         if (!MountTmpfs(temp.Path("disk"), "size=64k", MS_RDONLY)) {
             return SystemError{};
         }
         const SystemError error = ItemStore(temp.Path("disk")).StoreItem(Sample("memo")).error;
         ::umount2(temp.Path("disk").c_str(), MNT_DETACH);
         return error;
     },
     "ファイルシステムが読み取り専用です。"},
};

class ReasonOfARealCall : public ::testing::TestWithParam<Staged> {};

TEST_P(ReasonOfARealCall, IsTheWordsAUserReads) {
    test::TempFolder temp;
    const SystemError error = GetParam().fail(temp);
    if (!error) {
        GTEST_SKIP() << "cannot be staged here";
    }
    EXPECT_EQ(ReasonLine(error), "理由: " + GetParam().words) << error.code;
}

INSTANTIATE_TEST_SUITE_P(Window, ReasonOfARealCall, ::testing::ValuesIn(kStaged),
                         [](const auto& info) { return info.param.name; });

TEST(ReasonLineTest, AnyOtherErrorIsASystemErrorWithItsNumber) {
    EXPECT_EQ(ReasonLine(SystemError{EXDEV}),
              "理由: システムエラーが発生しました（エラー番号 18）。");
    EXPECT_EQ(ReasonLine(SystemError{4242}),
              "理由: システムエラーが発生しました（エラー番号 4242）。");
}

// The C library's English never reaches the window, whatever the error.
TEST(ReasonLineTest, NoErrorReadsInEnglish) {
    for (int error = 1; error < 200; ++error) {
        const std::string line = ReasonLine(SystemError{error});
        EXPECT_EQ(line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                  std::string::npos)
            << line;
    }
}

}  // namespace
}  // namespace torvela
