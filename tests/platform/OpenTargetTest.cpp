#include "platform/OpenTarget.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace torvela {
namespace {

struct Case {
    std::string target;
    std::optional<std::string> opened;
};

TEST(TargetToOpen, OpensUrlsAndWebHostsAndNothingElse) {
    const std::optional<std::string> nothing;
    for (const Case& c : {
             // Words and near misses of host names: a browser would make each an error page.
             Case{"URL", nothing},
             Case{"\"URL\"", nothing},
             Case{"foo", nothing},
             Case{"hello world", nothing},
             Case{"1.5", nothing},
             Case{"1.2.3.999", nothing},
             Case{"a..b", nothing},
             Case{".com", nothing},
             Case{"-x.com", nothing},
             Case{"x-.com", nothing},
             Case{"www.example.com.", nothing},
             Case{"", nothing},
             Case{"\"\"", nothing},
             Case{"\" \"", nothing},
             Case{"localhost:99999", nothing},
             // A word with a port: fromUserInput would make it http://foo:80.
             Case{"foo:80", nothing},
             // Web hosts, completed by the desktop side.
             Case{"www.example.com", "www.example.com"},
             Case{"  www.example.com\t", "www.example.com"},
             Case{"\"example.co.jp/path?q=1#top\"", "example.co.jp/path?q=1#top"},
             Case{"WWW.Example.COM", "WWW.Example.COM"},
             Case{"例え.jp/パス", "例え.jp/パス"},
             Case{"xn--r8jz45g.jp", "xn--r8jz45g.jp"},
             Case{"192.168.0.1", "192.168.0.1"},
             Case{"192.168.0.1:8080/admin", "192.168.0.1:8080/admin"},
             Case{"example.com:8080/x", "example.com:8080/x"},
             Case{"localhost", "localhost"},
             Case{"LocalHost:8080", "LocalHost:8080"},
             Case{"localhost/status?full", "localhost/status?full"},
             // A scheme is the user's own word and is handed on, even before a word.
             Case{"https://example.com/a?b=c", "https://example.com/a?b=c"},
             Case{"\"https://example.com/\"", "https://example.com/"},
             Case{"mailto:someone@example.jp", "mailto:someone@example.jp"},
             Case{"file:///no/such/file", "file:///no/such/file"},
             Case{"svn+ssh://example.com/repo", "svn+ssh://example.com/repo"},
             Case{"http://url", "http://url"},
             // Full-width ASCII, as a Japanese input method types it.
             Case{"ｈｔｔｐｓ://全角.jp", "https://全角.jp"},
             Case{"ｈｔｔｐｓ：／／全角.jp", "https://全角.jp"},
             Case{"\"ｈｔｔｐｓ：／／全角.jp／パス？ｑ＝１\"", "https://全角.jp/パス?q=1"},
             Case{"ｗｗｗ．ｅｘａｍｐｌｅ．ｃｏｍ", "www.example.com"},
             Case{"ｌｏｃａｌｈｏｓｔ：８０８０", "localhost:8080"},
             Case{"ＵＲＬ", nothing},
             Case{"ｆｏｏ．", nothing},
             // What opens as written keeps its full-width letters.
             Case{"https://example.jp/ＡＢＣ", "https://example.jp/ＡＢＣ"},
         }) {
        EXPECT_EQ(TargetToOpen(c.target), c.opened) << c.target;
    }
}

TEST(TargetToOpen, OpensAnAbsolutePathOnlyWhenItExists) {
    const test::TempFolder folder;
    const std::string file = folder.Path("some file.txt");
    const std::string fullWidth = folder.Path("ＰＤＦ資料.txt");
    ASSERT_TRUE(test::WriteBytes(file, "text"));
    ASSERT_TRUE(test::WriteBytes(fullWidth, "text"));

    EXPECT_EQ(TargetToOpen(file), file);
    EXPECT_EQ(TargetToOpen("\"" + folder.Path() + "\""), folder.Path());
    // Narrowed, the name would be PDF資料.txt, which is not there.
    EXPECT_EQ(TargetToOpen(fullWidth), fullWidth);
    // A path typed with a full-width first slash is found narrowed.
    EXPECT_EQ(TargetToOpen("／" + file.substr(1)), file);
    EXPECT_EQ(TargetToOpen(folder.Path("missing.txt")), std::nullopt);
    EXPECT_EQ(TargetToOpen("/"), "/");
}

}  // namespace
}  // namespace torvela
