#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "store/FileFaults.h"
#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "tests/support/Privilege.h"
#include "tests/support/TempFolder.h"

// Another local user may watch the data folder and open a temporary file the moment it appears;
// a descriptor opened then still reads after the mode narrows. So at no moment may another user
// open a temporary copy of an item that they could not read once saved, nor a partial one.
namespace torvela {
namespace {

using fs::Call;
using test::ReadBytes;
using test::WriteBytes;

constexpr uid_t kOther = 65533;

enum class Peek { Refused, Whole, Partial, NoTempFile, Failed };

void PrintTo(Peek peek, std::ostream* os) {
    constexpr const char* kNames[] = {"Refused", "Whole", "Partial", "NoTempFile", "Failed"};
    *os << kNames[static_cast<int>(peek)];
}

// The other user opens the file and reads it to the end.
Peek PeekAsOther(const std::string& path, const std::string& whole) {
    const test::ChildExit child = test::RunAs(kOther, kOther, [&] {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return static_cast<int>(errno == EACCES ? Peek::Refused : Peek::Failed);
        }
        std::string bytes;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        if (n < 0) {
            return static_cast<int>(Peek::Failed);
        }
        return static_cast<int>(bytes == whole ? Peek::Whole : Peek::Partial);
    });
    if (!child.failure.empty()) {
        ADD_FAILURE() << child.failure;
        return Peek::Failed;
    }
    return static_cast<Peek>(child.code);
}

std::vector<std::string> TempFiles(const std::string& folder) {
    std::vector<std::string> found;
    for (const std::string& name : test::ListNames(folder)) {
        if (name.starts_with(".torvela-") && name.ends_with(".tmp")) {
            found.push_back(folder + "/" + name);
        }
    }
    return found;
}

std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
    return text;
}

struct Case {
    std::string name;
    std::optional<mode_t> before;  // the item file's mode; none for a new item
    mode_t after;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class TempFilePrivacy : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        TORVELA_SKIP_UNLESS_ROOT();
        // The loosest umask, so that only the store's own modes keep the file private; and a
        // folder anyone may search, so that only the file's mode does.
        savedMask_ = ::umask(0);
        ASSERT_EQ(::chmod(temp_.Path().c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(data_.c_str(), 0755), 0);
        const std::string probe = data_ + "/probe";
        ASSERT_TRUE(WriteBytes(probe, "probe"));
        ASSERT_EQ(::chmod(probe.c_str(), 0644), 0);
        if (PeekAsOther(probe, "probe") != Peek::Whole) {
            GTEST_SKIP() << "uid " << kOther << " cannot read a file of mode 0644 in " << data_
                         << "; set TMPDIR to a folder every user may search";
        }
        ASSERT_EQ(::unlink(probe.c_str()), 0);
    }
    void TearDown() override {
        if (savedMask_) {
            ::umask(*savedMask_);
        }
    }

    test::TempFolder temp_;
    const std::string data_ = temp_.Path("data");
    std::optional<mode_t> savedMask_;
};

Item Secret(const std::string& password) {
    return {"bank", "https://bank.example/", "ID", "taro", "Password", password, "PIN 4711\r\n"};
}

TEST_P(TempFilePrivacy, AnotherUserOpensItOnlyWholeAndOnlyWhereTheItemAllows) {
    const Case& c = GetParam();
    const ItemStore store(data_);
    const std::string path = store.ItemPath("bank");
    const Item item = Secret("new-secret");
    const std::string whole = EncodeItemFile(item).value();
    if (c.before) {
        ASSERT_TRUE(WriteBytes(path, EncodeItemFile(Secret("old-secret")).value()));
        ASSERT_EQ(::chmod(path.c_str(), *c.before), 0);
    }

    std::vector<std::pair<Call, Peek>> seen;
    std::vector<fs::Hook> hooks;
    for (const Call call : {Call::Write, Call::Fchmod, Call::Fsync, Call::Close, Call::Rename}) {
        hooks.push_back({call, 1, [&, call] {
                             const std::vector<std::string> found = TempFiles(data_);
                             seen.emplace_back(call, found.size() == 1
                                                         ? PeekAsOther(found[0], whole)
                                                         : Peek::NoTempFile);
                         }});
    }
    {
        const fs::FaultPlan plan({}, hooks);
        if (c.before) {
            ASSERT_EQ(store.SaveItem("bank", item).outcome, SaveOutcome::Written);
        } else {
            ASSERT_EQ(store.StoreItem(item).outcome, SaveOutcome::Written);
        }
    }

    // Never before its bytes are written, never where the item's mode keeps others out, and by
    // the rename, which makes it the item, it must have the item's mode.
    const bool othersMayRead = (c.after & S_IROTH) != 0;
    const auto allowed = [&](Call call) -> std::vector<Peek> {
        if (!othersMayRead || call == Call::Write) {
            return {Peek::Refused};
        }
        if (call == Call::Rename) {
            return {Peek::Whole};
        }
        return {Peek::Refused, Peek::Whole};
    };
    std::vector<Call> moments;
    for (const auto& [call, peek] : seen) {
        moments.push_back(call);
        const std::vector<Peek> may = allowed(call);
        EXPECT_TRUE(std::ranges::find(may, peek) != may.end())
            << "before " << fs::CallName(call) << " uid " << kOther << " saw "
            << ::testing::PrintToString(peek) << "; allowed: " << ::testing::PrintToString(may);
    }
    for (const Call needed : {Call::Write, Call::Fsync, Call::Rename}) {
        EXPECT_TRUE(std::ranges::find(moments, needed) != moments.end())
            << "the save made no " << fs::CallName(needed);
    }

    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(Octal(st.st_mode & 07777), Octal(c.after));
    EXPECT_EQ(ReadBytes(path), whole);
    EXPECT_EQ(TempFiles(data_), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Store, TempFilePrivacy,
                         ::testing::Values(Case{"RewriteOfAPrivateItem", 0600, 0600},
                                           Case{"NewItem", std::nullopt, 0600},
                                           Case{"RewriteOfAReadableItem", 0644, 0644},
                                           Case{"RewriteKeepsOnlyRwx", 07755, 0755}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace torvela
