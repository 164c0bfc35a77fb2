#include "platform/Display.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace torvela {
namespace {

using Kind = DisplayAddress::Kind;

// Wraps the reasons in the fixed text of the whole message, so the table spells out only what
// differs between cases. The comparison is exact, so a change to the wording or punctuation of the
// message has to be made here too.
std::string Line(const std::string& reasons) {
    return "torvela: cannot open a window: " + reasons +
           ". Start it in a graphical session, or on a virtual display (Debian package xvfb): "
           "xvfb-run -a torvela";
}

// The settings by the names the user gives them.
DisplaySettings Settings(const std::map<std::string, std::string>& given) {
    // A name that was not given reads as an empty string, so the table cannot tell an unset
    // variable from an empty one. A misspelled name in a case is silently ignored, since only the
    // names asked for below are looked up.
    const auto value = [&](const std::string& name) {
        const auto found = given.find(name);
        return found == given.end() ? std::string() : found->second;
    };
    DisplaySettings settings;
    settings.platformArgument = value("-platform");
    settings.displayArgument = value("-display");
    settings.qpaPlatform = value("QT_QPA_PLATFORM");
    settings.display = value("DISPLAY");
    settings.waylandDisplay = value("WAYLAND_DISPLAY");
    settings.sessionType = value("XDG_SESSION_TYPE");
    settings.runtimeFolder = value("XDG_RUNTIME_DIR");
    return settings;
}

// One row of the table: the surroundings the program starts in, and what must come of them.
struct Case {
    // Keyed by the names that Settings() looks up, options with their leading dash.
    std::map<std::string, std::string> settings;
    // The addresses where a display lets the program in.
    std::set<std::string> answering;
    // What is tried, in order: "x:" or "wayland:" and the address.
    std::vector<std::string> tried;
    // The full message, or nothing when a display answers or the platform chosen needs none.
    std::optional<std::string> problem;
};

// Both the result and the attempts are checked, as the right answer could be reached by a wrong
// route. With -display :3 and DISPLAY=:0, for instance, only :0 would answer, yet just "x::3" may
// be tried and the case ends in a message: there is no falling back to DISPLAY.
TEST(DisplayProblem, TriesThePlatformsInQtsOrderAndNamesWhatLeadsNowhere) {
    const std::optional<std::string> none;
    // The socket path made from XDG_RUNTIME_DIR=/run/user/1000 and WAYLAND_DISPLAY=wayland-gone;
    // the message quotes it beside the variable.
    const std::string gone = "/run/user/1000/wayland-gone";
    for (const Case& c : {
             // Qt's own choice: X11 alone, unless the session is a Wayland one.
             Case{{{"DISPLAY", ":0"}}, {":0"}, {"x::0"}, none},
             Case{{{"DISPLAY", ":7"}},
                  {},
                  {"x::7"},
                  Line("no X server lets this program in at DISPLAY=:7")},
             Case{{{"DISPLAY", "localhost:10.0"}},
                  {},
                  {"x:localhost:10.0"},
                  Line("no X server lets this program in at DISPLAY=localhost:10.0")},
             Case{{}, {}, {}, Line("neither DISPLAY nor WAYLAND_DISPLAY is set")},
             Case{{{"XDG_RUNTIME_DIR", "/run/user/1000"}},
                  {"/run/user/1000/wayland-0"},
                  {},
                  Line("neither DISPLAY nor WAYLAND_DISPLAY is set")},
             Case{{{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
                  {"/run/user/1000/wayland-1"},
                  {"wayland:/run/user/1000/wayland-1"},
                  none},
             Case{{{"WAYLAND_DISPLAY", "/tmp/w"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
                  {"/tmp/w"},
                  {"wayland:/tmp/w"},
                  none},
             // Wayland first, X11 after it.
             Case{{{"DISPLAY", ":0"},
                   {"WAYLAND_DISPLAY", "wayland-gone"},
                   {"XDG_RUNTIME_DIR", "/run/user/1000"}},
                  {":0"},
                  {"wayland:" + gone, "x::0"},
                  none},
             Case{{{"DISPLAY", ":0"},
                   {"WAYLAND_DISPLAY", "wayland-gone"},
                   {"XDG_RUNTIME_DIR", "/run/user/1000"}},
                  {},
                  {"wayland:" + gone, "x::0"},
                  Line("no Wayland compositor answers at WAYLAND_DISPLAY=wayland-gone (" + gone +
                       "), and no X server lets this program in at DISPLAY=:0")},
             Case{{{"WAYLAND_DISPLAY", "wayland-0"}},
                  {},
                  {},
                  Line("WAYLAND_DISPLAY=wayland-0 names no socket, as XDG_RUNTIME_DIR is not set, "
                       "and DISPLAY is not set")},
             Case{{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/r"}},
                  {"/r/wayland-0"},
                  {"wayland:/r/wayland-0"},
                  none},
             Case{
                 {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/r"}},
                 {},
                 {"wayland:/r/wayland-0"},
                 Line("no Wayland compositor answers at /r/wayland-0 (WAYLAND_DISPLAY is not set), "
                      "and DISPLAY is not set")},
             Case{{{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}, {"XDG_RUNTIME_DIR", "/r"}},
                  {":0"},
                  {"x::0"},
                  none},
             // -display stands for DISPLAY.
             Case{{{"-display", ":3"}, {"DISPLAY", ":0"}},
                  {":0"},
                  {"x::3"},
                  Line("no X server lets this program in at -display :3")},
             Case{{{"-display", ":3"}}, {":3"}, {"x::3"}, none},
             // QT_QPA_PLATFORM, a list of names with options, in any letter case.
             Case{{{"QT_QPA_PLATFORM", "xcb"},
                   {"DISPLAY", ":0"},
                   {"WAYLAND_DISPLAY", "wayland-0"},
                   {"XDG_RUNTIME_DIR", "/r"}},
                  {":0", "/r/wayland-0"},
                  {"x::0"},
                  none},
             Case{{{"QT_QPA_PLATFORM", "XCB:nograb"}},
                  {},
                  {},
                  Line("QT_QPA_PLATFORM=XCB:nograb asks for X11, but DISPLAY is not set")},
             Case{
                 {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", "/r"}},
                 {":0"},
                 {"wayland:/r/wayland-0"},
                 Line(
                     "no Wayland compositor answers at /r/wayland-0 (WAYLAND_DISPLAY is not set)")},
             Case{{{"QT_QPA_PLATFORM", "wayland-egl;xcb"},
                   {"DISPLAY", ":0"},
                   {"XDG_RUNTIME_DIR", "/r"}},
                  {":0"},
                  {"wayland:/r/wayland-0", "x::0"},
                  none},
             Case{{{"QT_QPA_PLATFORM", ";;wayland"},
                   {"WAYLAND_DISPLAY", "w"},
                   {"XDG_RUNTIME_DIR", "/r"}},
                  {"/r/w"},
                  {"wayland:/r/w"},
                  none},
             // Platforms that need no display.
             Case{{{"QT_QPA_PLATFORM", "offscreen"}}, {}, {}, none},
             Case{{{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, {}, {}, none},
             Case{{{"QT_QPA_PLATFORM", "xcb;minimal"}}, {}, {}, none},
             // -platform before QT_QPA_PLATFORM.
             Case{{{"-platform", "offscreen"}, {"QT_QPA_PLATFORM", "xcb"}}, {}, {}, none},
             Case{{{"-platform", "xcb"}, {"QT_QPA_PLATFORM", "offscreen"}},
                  {},
                  {},
                  Line("-platform xcb asks for X11, but DISPLAY is not set")},
         }) {
        // Fresh for each case, and filled by the callback while DisplayProblem runs.
        std::vector<std::string> tried;
        const auto answers = [&](const DisplayAddress& address) {
            // The display's own colon follows the prefix, so DISPLAY=:0 is recorded as "x::0".
            tried.push_back((address.kind == Kind::X11 ? "x:" : "wayland:") + address.address);
            // Matched by address alone; the kind is checked through the recorded prefix.
            return c.answering.contains(address.address);
        };
        // Names the failing case by its settings, as the table rows have no titles.
        std::string shown;
        for (const auto& [name, value] : c.settings) {
            shown += name + "=" + value + " ";
        }
        EXPECT_EQ(DisplayProblem(Settings(c.settings), answers), c.problem) << shown;
        // Has to come after the call above, which fills the list. An empty expectation means that
        // no display may be contacted at all, as with offscreen.
        EXPECT_EQ(tried, c.tried) << shown;
    }
}

// A socket listening at the path, with a thread that takes each connection and hangs up at
// once, as a server that will not talk to this program.
class HangingUpSocket {
  public:
    // Takes the name as counted bytes, so it can be a file path or an abstract name, which starts
    // with a zero byte and would look empty to a C string function.
    explicit HangingUpSocket(const std::string& name) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.data(), name.size());
        // Counts just the bytes of the name. In an abstract name every byte within the length
        // belongs to it, so passing the size of the whole structure would bind a different name,
        // padded with zeros.
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
        // False when the address is already taken, among other failures; the tests ask Bound()
        // before relying on the socket.
        bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                 ::listen(fd_, 4) == 0;
        if (bound_) {
            // Serves one connection after another until accept fails, which the shutdown in the
            // destructor brings about.
            thread_ = std::thread([this] {
                for (int client; (client = ::accept(fd_, nullptr, nullptr)) >= 0;) {
                    ::close(client);
                }
            });
        }
    }
    // The order matters. The shutdown wakes a thread blocked in accept, which closing the
    // descriptor alone need not do, and the join comes before the close so that the thread never
    // calls accept on a closed or reused number.
    ~HangingUpSocket() {
        ::shutdown(fd_, SHUT_RDWR);
        // Without a successful bind no thread was started, and joining one that is not joinable
        // throws.
        if (thread_.joinable()) {
            thread_.join();
        }
        ::close(fd_);
    }
    // The thread holds this object's address and the destructor closes the descriptor, so a copy
    // would close it twice.
    HangingUpSocket(const HangingUpSocket&) = delete;
    HangingUpSocket& operator=(const HangingUpSocket&) = delete;

    bool Bound() const { return bound_; }

  private:
    int fd_ = -1;
    bool bound_ = false;
    std::thread thread_;
};

TEST(DisplayAnswers, AWaylandSocketAnswersWhileItsCompositorListens) {
    const test::TempFolder folder;
    const std::string path = folder.Path("wayland-9");
    {
        // The inner scope ends the listener before the checks that expect no answer.
        const HangingUpSocket compositor(path);
        ASSERT_TRUE(compositor.Bound());
        EXPECT_TRUE(DisplayAnswers({Kind::Wayland, path}));
    }
    // The socket file outlives the compositor, as after a crash.
    ASSERT_EQ(test::ListNames(folder.Path()), std::vector<std::string>{"wayland-9"});
    // The file is still there but nobody listens, so a check for the file's existence would give
    // the wrong answer.
    EXPECT_FALSE(DisplayAnswers({Kind::Wayland, path}));
    EXPECT_FALSE(DisplayAnswers({Kind::Wayland, folder.Path("wayland-none")}));
    // 200 letters are more than a Unix socket address can hold on Linux, 108 bytes; this must come
    // back as no answer.
    EXPECT_FALSE(DisplayAnswers({Kind::Wayland, folder.Path(std::string(200, 'w'))}));
}

TEST(DisplayAnswers, AnXDisplayWithoutAServerOrWhoseServerHangsUpIsNone) {
    // A display number no server has here: libxcb tries the abstract socket first, and one
    // bound here is one nobody else holds.
    for (int number = 4000; number < 4100; ++number) {
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
        // A socket file may belong to a real server, so that number is passed over.
        if (::access(name.c_str(), F_OK) == 0) {
            continue;
        }
        const std::string display = ":" + std::to_string(number);
        {
            // The zero byte in front makes the name abstract, so no file is created and none is
            // left behind. It is built by count because a "\0" literal would convert to an empty
            // string.
            const HangingUpSocket server(std::string(1, '\0') + name);
            // Somebody else holds the abstract name; try the next number.
            if (!server.Bound()) {
                continue;
            }
            // The connection succeeds here and is then dropped, so connecting alone must not count
            // as an answer for X11.
            EXPECT_FALSE(DisplayAnswers({Kind::X11, display}));
        }
        // The same number again, now with nothing listening.
        EXPECT_FALSE(DisplayAnswers({Kind::X11, display}));
        EXPECT_FALSE(DisplayAnswers({Kind::X11, "not a display"}));
        // One free number is enough for the test.
        return;
    }
    // Reached only when each number from 4000 to 4099 was passed over.
    FAIL() << "no free display number";
}

}  // namespace
}  // namespace torvela
