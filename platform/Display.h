#pragma once

#include <functional>
#include <optional>
#include <string>

namespace torvela {

// What decides where the toolkit draws; an empty string is a value not given.
struct DisplaySettings {
    std::string platformArgument;  // -platform
    std::string displayArgument;   // -display
    std::string qpaPlatform;       // QT_QPA_PLATFORM
    std::string display;           // DISPLAY
    std::string waylandDisplay;    // WAYLAND_DISPLAY
    std::string sessionType;       // XDG_SESSION_TYPE
    std::string runtimeFolder;     // XDG_RUNTIME_DIR
};

// The environment's part of the settings.
DisplaySettings DisplaySettingsFromEnvironment(std::string platformArgument,
                                               std::string displayArgument);

// A place the toolkit would connect to: an X display name, or a Wayland socket's path.
struct DisplayAddress {
    enum class Kind { X11, Wayland } kind;
    std::string address;
};

// Whether a display at the address lets this program in.
using DisplayProbe = std::function<bool(const DisplayAddress&)>;

// Connects as the toolkit will: libxcb's own connection, with its authorisation, for X; a
// connection to the socket for Wayland.
bool DisplayAnswers(const DisplayAddress& address);

// Nothing when the toolkit will find a display, or a platform that needs none (offscreen,
// minimal, vnc...); otherwise one line saying which variable or argument leads nowhere, with its
// value. The platforms are tried in Qt 6.4's order: -platform, else QT_QPA_PLATFORM (a list
// split by ';', each name before its ':'), else Wayland when WAYLAND_DISPLAY is set or
// XDG_SESSION_TYPE is wayland, then X11.
std::optional<std::string> DisplayProblem(const DisplaySettings& settings,
                                          const DisplayProbe& answers);

}  // namespace torvela
