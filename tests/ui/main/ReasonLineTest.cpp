#include "ui/main/ReasonLine.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "tests/ui/main/WindowTexts.h"

namespace torvela {
namespace {

// The reasons users meet, each in the window's own words.
TEST(ReasonLineTest, NamesTheReasonsUsersMeetInJapanese) {
    for (const int error :
         {ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, ENAMETOOLONG, ENOENT, EEXIST, EISDIR,
          ENOTDIR, EIO, EMFILE, ENFILE, EBUSY, ETXTBSY, EMLINK, ELOOP, EINVAL}) {
        EXPECT_EQ(ReasonLine(error), test::ReasonLine(error)) << error;
    }
    // A file-size limit reads as the full disk it is to the user.
    EXPECT_EQ(ReasonLine(EFBIG), "理由: ディスクに十分な空き領域がありません。");
    EXPECT_EQ(ReasonLine(ENAMETOOLONG), "理由: ファイル名が長すぎます。");
}

TEST(ReasonLineTest, AnyOtherErrorIsASystemErrorWithItsNumber) {
    EXPECT_EQ(ReasonLine(EXDEV), "理由: システムエラーが発生しました（エラー番号 18）。");
    EXPECT_EQ(ReasonLine(4242), "理由: システムエラーが発生しました（エラー番号 4242）。");
}

// The C library's English never reaches the window, whatever the error.
TEST(ReasonLineTest, NoErrorReadsInEnglish) {
    for (int error = 1; error < 200; ++error) {
        const std::string line = ReasonLine(error);
        EXPECT_EQ(line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                  std::string::npos)
            << line;
    }
}

}  // namespace
}  // namespace torvela
