/*
 * Works out from the settings whether some display would take this program, and if none would,
 * puts the reasons into one line of text. DisplayProblem picks the platforms to try and hands each
 * to Check, which asks the probe about an address and keeps one reason for each refusal. The first
 * platform that passes ends the search, and the reasons gathered until then are dropped.
 * DisplayAnswers fits the probe's signature and makes real connections, while DisplayProblem
 * itself touches neither the environment nor a socket.
 */
#include "platform/Display.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace torvela {
namespace {

// An unset variable and one set to nothing both give an empty string, which the settings take as
// not given.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The platform names of a list such as "wayland;xcb:someoption", lower case as Qt takes them.
std::vector<std::string> PlatformNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // An end at list.size() moves start one past it and stops the loop: "wayland;xcb:someoption"
    // has 22 characters, so start goes 0, 8, 23. An empty list makes one pass, whose empty name is
    // dropped below.
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos) {
            end = list.size();
        }
        std::string name = list.substr(start, end - start);
        // Without a colon, find gives npos and the whole name stays.
        name = name.substr(0, name.find(':'));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // A list such as ";" or ":option" therefore yields no names, and DisplayProblem goes on to
        // the automatic choice.
        if (!name.empty()) {
            names.push_back(name);
        }
        start = end + 1;
    }
    return names;
}

// Keeps references to the settings and the probe, so both must outlive it. Reasons stay in the
// order the platforms were tried.
class Check {
  public:
    Check(const DisplaySettings& settings, const DisplayProbe& answers)
        : settings_(settings), answers_(answers) {}

    // Whether the platform gets a display; if not, why is added to the reasons.
    bool X11(const std::string& chosenBy) {
        const bool byArgument = !settings_.displayArgument.empty();
        // The argument wins even when DISPLAY is set too; only the chosen one is probed.
        const std::string& name = byArgument ? settings_.displayArgument : settings_.display;
        if (name.empty()) {
            reasons_.push_back(chosenBy.empty()
                                   ? "DISPLAY is not set"
                                   : chosenBy + " asks for X11, but DISPLAY is not set");
            return false;
        }
        if (answers_({DisplayAddress::Kind::X11, name})) {
            return true;
        }
        reasons_.push_back("no X server lets this program in at " +
                           (byArgument ? "-display " + name : "DISPLAY=" + name));
        return false;
    }

    bool Wayland() {
        const std::string& variable = settings_.waylandDisplay;
        const std::string name = variable.empty() ? "wayland-0" : variable;
        std::string socket = name;
        // The name is never empty here, so front() is valid. A relative name is looked up in the
        // runtime folder: with /run/user/1000 and no WAYLAND_DISPLAY, the socket is
        // /run/user/1000/wayland-0. An absolute path needs no runtime folder.
        if (name.front() != '/') {
            if (settings_.runtimeFolder.empty()) {
                reasons_.push_back(
                    variable.empty() ? "no Wayland socket is named, as neither WAYLAND_DISPLAY nor "
                                       "XDG_RUNTIME_DIR is set"
                                     : "WAYLAND_DISPLAY=" + variable +
                                           " names no socket, as XDG_RUNTIME_DIR is not set");
                return false;
            }
            socket = settings_.runtimeFolder + "/" + name;
        }
        if (answers_({DisplayAddress::Kind::Wayland, socket})) {
            return true;
        }
        reasons_.push_back(variable.empty() ? "no Wayland compositor answers at " + socket +
                                                  " (WAYLAND_DISPLAY is not set)"
                                            : "no Wayland compositor answers at WAYLAND_DISPLAY=" +
                                                  variable + " (" + socket + ")");
        return false;
    }

    // Expects at least one reason. That holds because X11 and Wayland add one each time they
    // return false, and the automatic choice adds its own before giving up early.
    std::string Problem() const {
        std::string line = "torvela: cannot open a window: ";
        for (std::size_t i = 0; i < reasons_.size(); ++i) {
            line += (i == 0 ? "" : ", and ") + reasons_[i];
        }
        return line + ". Start it in a graphical session, or on a virtual display (Debian " +
               "package xvfb): xvfb-run -a torvela";
    }

    void Add(std::string reason) { reasons_.push_back(std::move(reason)); }

  private:
    const DisplaySettings& settings_;
    const DisplayProbe& answers_;
    std::vector<std::string> reasons_;
};

}  // namespace

DisplaySettings DisplaySettingsFromEnvironment(std::string platformArgument,
                                               std::string displayArgument) {
    return {.platformArgument = std::move(platformArgument),
            .displayArgument = std::move(displayArgument),
            .qpaPlatform = Variable("QT_QPA_PLATFORM"),
            .display = Variable("DISPLAY"),
            .waylandDisplay = Variable("WAYLAND_DISPLAY"),
            .sessionType = Variable("XDG_SESSION_TYPE"),
            .runtimeFolder = Variable("XDG_RUNTIME_DIR")};
}

bool DisplayAnswers(const DisplayAddress& address) {
    if (address.kind == DisplayAddress::Kind::X11) {
        // libxcb reads the cookie from XAUTHORITY as the toolkit's connection will, so that a
        // server that refuses this user counts as none. It writes a refusing server's reason to
        // standard error: the program's own line says it instead.
        const int error = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        // If this fails, standard error stays as it is and the probe still runs.
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
        xcb_connection_t* connection = xcb_connect(address.address.c_str(), nullptr);
        // xcb_connect reports failure through this call, not through a null pointer. It has to be
        // read before the disconnect, which frees the connection and is needed after a failure
        // too.
        const bool answers = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        if (error >= 0) {
            ::dup2(error, STDERR_FILENO);
            ::close(error);
        }
        return answers;
    }
    sockaddr_un peer{};
    peer.sun_family = AF_UNIX;
    // The path must leave room for its terminating NUL, which the copy below includes: where
    // sun_path has 108 bytes, 107 is the longest that fits.
    if (address.address.size() >= sizeof peer.sun_path) {
        return false;
    }
    std::memcpy(peer.sun_path, address.address.c_str(), address.address.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // Being accepted is enough, and nothing is sent. A missing socket, one nobody listens on and
    // one this user may not open all count as no answer.
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
    ::close(fd);
    return answers;
}

std::optional<std::string> DisplayProblem(const DisplaySettings& settings,
                                          const DisplayProbe& answers) {
    Check check(settings, answers);
    // Follows the same precedence as the names below, so that a message blames the setting that
    // was used.
    const std::string chosenBy = !settings.platformArgument.empty()
                                     ? "-platform " + settings.platformArgument
                                     : "QT_QPA_PLATFORM=" + settings.qpaPlatform;
    const std::vector<std::string> names = PlatformNames(
        settings.platformArgument.empty() ? settings.qpaPlatform : settings.platformArgument);
    if (!names.empty()) {
        for (const std::string& name : names) {
            // Only the exact name xcb means X11, while variants such as wayland-egl count as
            // Wayland.
            if (name == "xcb"                 ? check.X11(chosenBy)
                : name.starts_with("wayland") ? check.Wayland()
                                              // offscreen, minimal, vnc and the like.
                                              : true) {
                return std::nullopt;
            }
        }
        return check.Problem();
    }

    // Qt's own choice, as measured on Debian's 6.4: Wayland first when the session says so, X11
    // in any case.
    const bool wayland = !settings.waylandDisplay.empty() || settings.sessionType == "wayland";
    // Caught here so that the line names both variables; X11 alone would report only DISPLAY.
    if (!wayland && settings.display.empty() && settings.displayArgument.empty()) {
        check.Add("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return check.Problem();
    }
    // When Wayland fails its reason stays, so if X11 fails as well the line gives both, joined by
    // ", and ".
    if ((wayland && check.Wayland()) || check.X11("")) {
        return std::nullopt;
    }
    return check.Problem();
}

}  // namespace torvela
