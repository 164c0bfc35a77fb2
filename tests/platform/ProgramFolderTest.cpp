/*
 * Checks where the program keeps its folder and how that folder is made. ProgramFolder is given
 * its surroundings as plain strings, so its table touches no real home; MakePrivateFolders works
 * on real folders inside a temporary one, where modes and contents can be read back.
 */
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/Privilege.h"
#include "tests/support/TempFolder.h"

namespace torvela {
namespace {

// The program's path, the values of XDG_DATA_HOME and HOME, and the folder expected from them.
struct Case {
    std::string executable;
    std::string dataHome;
    std::string home;
    std::string folder;
};

TEST(ProgramFolder, BesideTheProgramUnlessInUsrBinWhereItIsTheUsersDataHome) {
    // /usr/bin has to match as the whole folder, not as a prefix: /usr/bin/x/torvela and
    // /usr/binary/torvela both stay beside their program. A data home ending in a slash is joined
    // as it stands, hence the double slash expected below.
    for (const Case& c : {
             // The Debian package's program: each user's XDG data home.
             Case{"/usr/bin/torvela", "", "/home/ann", "/home/ann/.local/share/torvela"},
             Case{"/usr/bin/torvela", "/srv/ann/data", "/home/ann", "/srv/ann/data/torvela"},
             Case{"/usr/bin/torvela", "/srv/ann/data/", "/home/ann", "/srv/ann/data//torvela"},
             // A relative XDG_DATA_HOME is one to ignore.
             Case{"/usr/bin/torvela", "data", "/home/ann", "/home/ann/.local/share/torvela"},
             Case{"/usr/bin/torvela", "~/data", "/home/ann", "/home/ann/.local/share/torvela"},
             // Everywhere else: the program's own folder, whatever XDG_DATA_HOME says.
             Case{"/home/ann/.local/share/torvela/torvela", "/srv/ann/data", "/home/ann",
                  "/home/ann/.local/share/torvela"},
             Case{"/media/ann/STICK/torvela/torvela", "", "/home/ann", "/media/ann/STICK/torvela"},
             Case{"/usr/local/bin/torvela", "", "/home/ann", "/usr/local/bin"},
             Case{"/usr/bin/x/torvela", "", "/home/ann", "/usr/bin/x"},
             Case{"/usr/binary/torvela", "", "/home/ann", "/usr/binary"},
             Case{"/opt/トルヴェラ/torvela", "", "/home/ann", "/opt/トルヴェラ"},
         }) {
        EXPECT_EQ(ProgramFolder(c.executable, c.dataHome, c.home), c.folder)
            << c.executable << " / " << c.dataHome;
    }
}

TEST(MakePrivateFolders, MakesEachMissingFolderPrivateAndLeavesThoseThereAsTheyAre) {
    const test::TempFolder home;
    // A mode unlike 0700, so that a change to the existing folder would show.
    ASSERT_EQ(::chmod(home.Path().c_str(), 0751), 0);
    const std::string folder = home.Path(".local/share/torvela");

    ASSERT_TRUE(MakePrivateFolders(folder));
    EXPECT_EQ(test::ModeOf(home.Path(".local")), 0700u);
    EXPECT_EQ(test::ModeOf(home.Path(".local/share")), 0700u);
    EXPECT_EQ(test::ModeOf(folder), 0700u);
    EXPECT_EQ(test::ModeOf(home.Path()), 0751u);

    // A second start changes nothing, nor does a folder there already.
    ASSERT_EQ(::chmod(home.Path(".local/share").c_str(), 0755), 0);
    EXPECT_TRUE(MakePrivateFolders(folder));
    // Still 0755: a folder the user has opened up is not made private again.
    EXPECT_EQ(test::ModeOf(home.Path(".local/share")), 0755u);
    EXPECT_EQ(test::ListNames(folder), std::vector<std::string>{});
}

TEST(MakePrivateFolders, FailsWhereAFolderCannotBeMade) {
    const test::TempFolder home;
    // A plain file stands where the first folder would go.
    ASSERT_TRUE(test::WriteBytes(home.Path(".local"), "a file"));
    EXPECT_FALSE(MakePrivateFolders(home.Path(".local/share/torvela")));
}

TEST(MakePrivateFolders, FailsInAFolderTheUserMayNotWrite) {
    // Root may write despite the mode, so the call would succeed.
    TORVELA_SKIP_IF_ROOT();
    const test::TempFolder home;
    ASSERT_EQ(::chmod(home.Path().c_str(), 0555), 0);
    // An EXPECT, so that a failure still goes on to restore the mode.
    EXPECT_FALSE(MakePrivateFolders(home.Path(".local/share/torvela")));
    ASSERT_EQ(::chmod(home.Path().c_str(), 0755), 0);
    // Nothing may be left behind, not even .local.
    EXPECT_EQ(test::ListNames(home.Path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace torvela
