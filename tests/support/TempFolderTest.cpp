/*
 * Checks that TempFolder throws when TMPDIR cannot hold a new folder, that the message names both
 * the pattern and the system's error, and that the attempt leaves nothing behind. Each case goes
 * through FailureUnder, which changes TMPDIR for one construction and returns the text of the
 * exception. The outer folder is made before that, under the TMPDIR the run started with.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/Privilege.h"

namespace torvela::test {
namespace {

using Names = std::vector<std::string>;

// TMPDIR as given for the object's lifetime, then as it was.
class TmpdirSetting {
  public:
    explicit TmpdirSetting(const std::string& value) {
        if (const char* old = std::getenv("TMPDIR")) {
            // Copied, because setenv may invalidate the pointer that getenv returned.
            saved_ = old;
        }
        ::setenv("TMPDIR", value.c_str(), 1);
    }
    ~TmpdirSetting() {
        if (saved_) {
            ::setenv("TMPDIR", saved_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    TmpdirSetting(const TmpdirSetting&) = delete;
    TmpdirSetting& operator=(const TmpdirSetting&) = delete;

  private:
    // Without a value when TMPDIR was not set at all, which differs from set but empty: the
    // destructor then removes the variable.
    std::optional<std::string> saved_;
};

// What the constructor throws with TMPDIR set to base; empty when it does not throw.
std::string FailureUnder(const std::string& base) {
    // Lives outside the try block, so TMPDIR is put back on both ways out.
    const TmpdirSetting setting(base);
    try {
        const TempFolder folder;
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

void ExpectNamesPatternAndError(const std::string& what, const std::string& base, int error) {
    EXPECT_NE(what.find(base + "/torvela-test-XXXXXX"), std::string::npos) << what;
    EXPECT_NE(what.find(std::strerror(error)), std::string::npos) << what;
}

// Before, Path() was then empty and Path("data") named "/data".
TEST(TempFolder, ThrowsWhenTmpdirIsNoFolder) {
    const TempFolder outer;
    ASSERT_TRUE(WriteBytes(outer.Path("file"), ""));
    struct Row {
        std::string base;
        int error;
    };
    // mkdtemp creates no parent folders, hence ENOENT for the missing base; a regular file used as
    // a folder gives ENOTDIR.
    for (const Row& row : {Row{outer.Path("missing"), ENOENT}, Row{outer.Path("file"), ENOTDIR}}) {
        ExpectNamesPatternAndError(FailureUnder(row.base), row.base, row.error);
    }
    EXPECT_EQ(ListNames(outer.Path()), Names{"file"});
}

TEST(TempFolder, ThrowsWhenTmpdirIsNotWritable) {
    TORVELA_SKIP_IF_ROOT();
    const TempFolder outer;
    const std::string base = outer.Path("locked");
    // Mode 0500 lets the owner list and enter the folder but create nothing in it, so mkdtemp
    // fails while ListNames below can still look inside.
    ASSERT_EQ(::mkdir(base.c_str(), 0500), 0);
    ExpectNamesPatternAndError(FailureUnder(base), base, EACCES);
    EXPECT_EQ(ListNames(base), Names{});
}

}  // namespace
}  // namespace torvela::test
