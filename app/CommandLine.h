#pragma once

#include <span>
#include <string>

namespace torvela {

// What the arguments ask for. Qt's own options (-platform, -display, -style...) are left to it;
// the two it decides the display by are kept for the display check.
struct CommandLine {
    enum class Action { Run, Help, Version, Misuse };
    Action action = Action::Run;
    // For Misuse: what is wrong, to go before the usage.
    std::string misuse;
    std::string platform;
    std::string display;
};

// The arguments after the program's name. The first of --help, --version or a misuse decides.
CommandLine ParseCommandLine(std::span<char* const> arguments);

// The usage in the GNU style, naming this copy's program folder.
std::string UsageText(const std::string& programFolder);

// The program's name and version on the first line, then its notice and home page.
std::string VersionLines();

}  // namespace torvela
