/*
 * Sorts the program's arguments into a run, a help or version request, or a misuse, and builds the
 * texts printed for them. Parsing goes left to right once and stops at the first argument that
 * settles the outcome, so what follows it is not looked at. Toolkit options are checked only
 * against the two tables here, by name and by whether a value follows; their values are not
 * judged.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "generated/ProgramVersion.h"
#include "ui/comment/ProgramInfo.h"

namespace torvela {
namespace {

// Qt's documented options. Qt takes each with one dash or two.
struct QtOption {
    std::string_view name;
    // Whether the next argument belongs to the option; it is then skipped and not taken for an
    // operand.
    bool takesValue;
};
constexpr std::array kQtOptions{
    QtOption{"platform", true},        QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},   QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true}, QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},    QtOption{"session", true},
    QtOption{"display", true},         QtOption{"geometry", true},
    QtOption{"style", true},           QtOption{"stylesheet", true},
    QtOption{"reverse", false},        QtOption{"widgetcount", false},
};
// The ones Qt also takes as -name=value.
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals{"style", "stylesheet",
                                                               "qmljsdebugger"};

// Starts from a fresh result, so a platform or display gathered before the mistake is dropped.
CommandLine Misuse(std::string what) {
    CommandLine line;
    line.action = CommandLine::Action::Misuse;
    line.misuse = std::move(what);
    return line;
}

std::string ExtraOperand(std::string_view operand) {
    return "extra operand '" + std::string(operand) + "'";
}

}  // namespace

// With "-h -bogus" the answer is Help, with "-bogus -h" it is Misuse. No arguments at all leave
// the default, Run.
CommandLine ParseCommandLine(std::span<char* const> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == "-v" || argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        // The program takes no operands, after "--" neither.
        if (argument == "--") {
            // A closing "--" keeps the options gathered so far; in "-- a b" the operand reported
            // is a.
            return i + 1 == arguments.size() ? line : Misuse(ExtraOperand(arguments[i + 1]));
        }
        // An empty argument and a lone "-" count as operands too. The size is tested first because
        // front() needs at least one character.
        if (argument.size() < 2 || argument.front() != '-') {
            return Misuse(ExtraOperand(argument));
        }
        // Both "-style" and "--style" become "style". A third dash stays in the name, which then
        // matches nothing.
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        // For "-style=fusion" the sign is at 5 and "style" is in the table, so the argument passes
        // with its value inside it. "-platform=offscreen" is refused, though "-platform offscreen"
        // is accepted.
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            if (std::ranges::find(kQtOptionsWithEquals, name.substr(0, equals)) !=
                kQtOptionsWithEquals.end()) {
                continue;
            }
            return Misuse("unrecognized option '" + std::string(argument) + "'");
        }
        const auto option = std::ranges::find(kQtOptions, name, &QtOption::name);
        if (option == kQtOptions.end()) {
            return Misuse("unrecognized option '" + std::string(argument) + "'");
        }
        if (!option->takesValue) {
            continue;
        }
        // Checked before the index moves on, since the value is read from the next place in the
        // span.
        if (i + 1 == arguments.size()) {
            return Misuse("option '" + std::string(argument) + "' requires an argument");
        }
        // The value is taken whatever it looks like: in "-style --help" the second word is the
        // style, and no help is shown. Of a repeated option, the last value stays.
        const std::string value = arguments[++i];
        if (name == "platform") {
            line.platform = value;
        } else if (name == "display") {
            line.display = value;
        }
    }
    return line;
}

std::string UsageText(const std::string& programFolder) {
    // Adjacent literals join into one before any + is applied, so the first + already has a
    // std::string on its right. The folder is put in as given, on a line of its own.
    return "Usage: torvela [OPTION]...\n"
           "Keep bookmarks and the login IDs and passwords that go with them, in one\n"
           "window whose texts are Japanese.\n"
           "\n"
           "  -h, --help       display this help and exit\n"
           "  -v, --version    output version information and exit\n"
           "\n"
           "Qt's own options work too, such as -platform NAME, -display DISPLAY,\n"
           "-style STYLE, -qwindowgeometry WxH+X+Y and -reverse. The window needs a\n"
           "graphical session (WAYLAND_DISPLAY or DISPLAY), or a platform that needs\n"
           "none, such as -platform offscreen.\n"
           "\n"
           "Each item is a file in the folder data inside the program folder, and the\n"
           "shortcut files the program writes lie in the program folder itself.\n"
           "Installed in /usr/bin, the program folder is $XDG_DATA_HOME/torvela (by\n"
           "default ~/.local/share/torvela); anywhere else it is the folder the program\n"
           "is in. This copy's program folder:\n"
           "  " +
           programFolder +
           "\n"
           "\n"
           "Exit status: 0 once the window is closed, 1 without a display, 2 for a wrong\n"
           "option.\n"
           "Home page: " +
           std::string(program_info::kHomePage) + "\n";
}

std::string VersionLines() {
    using namespace program_info;
    std::string text;
    // append() returns the string itself, which lets the calls chain on one buffer.
    text.append(program_version::kName).append(" ").append(program_version::kVersion).append("\n");
    text.append(kNotice).append("\n");
    text.append("Home page: ").append(kHomePage).append("\n");
    text.append("Menu icon: ").append(kIconAuthor).append(", ").append(kIconAuthorPage);
    return text.append("\n");
}

}  // namespace torvela
