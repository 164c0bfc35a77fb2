/*
 * Tests how the command line is parsed and what the usage and version texts hold. The parser is
 * driven by a table of cases, each passed through Parse and compared field by field with the
 * expected result. The two texts are checked for the parts, line widths and line ends that matter,
 * not word for word.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvela {
namespace {

using Action = CommandLine::Action;

// Takes the words by value because the parser wants writable char pointers, as main() gets them.
// The pointers lead into words, which lives only until this returns. No program name goes in
// front: the first word is already an argument.
CommandLine Parse(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    return ParseCommandLine(arguments);
}

// The defaults are expectations too: a case that names only an action also demands an empty
// misuse, platform and display. Since the fields go by position, a case that expects a display
// must spell out the ones before it.
struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::string misuse = "";
    std::string platform = "";
    std::string display = "";
};

// The order of words matters in many cases. "--help" is an answer alone, an operand after "--",
// and a mere value after "-qwindowtitle". When "-platform" comes twice, as with xcb and then vnc,
// the last one counts. An option that needs a value and stands last is misuse, reported with the
// dashes the user typed.
TEST(ParseCommandLine, AnswersItsOwnOptionsLeavesQtsAndRefusesTheRest) {
    for (const Case& c : {
             // No arguments at all, which is also why the label below cannot simply take the first
             // word.
             Case{{}, Action::Run},
             Case{{"--help"}, Action::Help},
             Case{{"-h"}, Action::Help},
             Case{{"--version"}, Action::Version},
             Case{{"-v"}, Action::Version},
             // The first that decides, decides.
             Case{{"--version", "--help"}, Action::Version},
             Case{{"--help", "--bogus"}, Action::Help},
             Case{{"--bogus", "--help"}, Action::Misuse, "unrecognized option '--bogus'"},
             Case{{"-x"}, Action::Misuse, "unrecognized option '-x'"},
             Case{{"-help"}, Action::Misuse, "unrecognized option '-help'"},
             Case{{"---help"}, Action::Misuse, "unrecognized option '---help'"},
             Case{{"--version=2"}, Action::Misuse, "unrecognized option '--version=2'"},
             Case{{"-platform=offscreen"},
                  Action::Misuse,
                  "unrecognized option '-platform=offscreen'"},
             Case{{"items.txt"}, Action::Misuse, "extra operand 'items.txt'"},
             Case{{"-"}, Action::Misuse, "extra operand '-'"},
             Case{{"--", "--help"}, Action::Misuse, "extra operand '--help'"},
             Case{{"--"}, Action::Run},
             // Qt's options, with one dash or two; a value is taken whatever it looks like.
             Case{{"-platform", "offscreen"}, Action::Run, "", "offscreen"},
             Case{{"--platform", "wayland;xcb"}, Action::Run, "", "wayland;xcb"},
             Case{{"-display", ":5", "-platform", "xcb", "-platform", "vnc"},
                  Action::Run,
                  "",
                  "vnc",
                  ":5"},
             Case{{"--display", "host:0.0"}, Action::Run, "", "", "host:0.0"},
             Case{{"-qwindowtitle", "--help"}, Action::Run},
             Case{{"-style",
                   "fusion",
                   "-style=windows",
                   "--stylesheet=a.qss",
                   "-reverse",
                   "-widgetcount",
                   "-qmljsdebugger=port:3768",
                   "-qwindowgeometry",
                   "640x480+0+0",
                   "-geometry",
                   "1x1",
                   "-session",
                   "s",
                   "-plugin",
                   "p",
                   "-platformtheme",
                   "t",
                   "-platformpluginpath",
                   "/p",
                   "-qwindowicon",
                   "i.png"},
                  Action::Run},
             Case{{"-platform"}, Action::Misuse, "option '-platform' requires an argument"},
             Case{{"-reverse", "--display"},
                  Action::Misuse,
                  "option '--display' requires an argument"},
         }) {
        const CommandLine line = Parse(c.arguments);
        // Names a failing case by its first word only, so cases that begin alike, such as the two
        // with "--version", share a label.
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        // EXPECT rather than ASSERT, so that one failing case does not hide those after it.
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.misuse, c.misuse) << shown;
        EXPECT_EQ(line.platform, c.platform) << shown;
        EXPECT_EQ(line.display, c.display) << shown;
    }
}

TEST(UsageText, NamesTheOptionsAndTheProgramFolder) {
    const std::string usage = UsageText("/home/ann/.local/share/torvela");
    EXPECT_TRUE(usage.starts_with("Usage: torvela [OPTION]...\n")) << usage;
    // The line breaks around the folder demand a line of its own, indented by two spaces.
    for (const char* part : {"-h, --help", "-v, --version", "-platform", "-display",
                             "$XDG_DATA_HOME/torvela", "\n  /home/ann/.local/share/torvela\n"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
    // A terminal's width.
    for (std::size_t start = 0, end; (end = usage.find('\n', start)) != std::string::npos;
         start = end + 1) {
        // The length leaves out the line break and counts bytes: in "ab\ncd\n" both lines measure
        // 2. The folder passed above is part of the text, so a much longer one could break the
        // limit by itself.
        EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
    }
}

TEST(VersionLines, BeginWithTheNameAndTheVersionTheWindowShows) {
    const std::string version = VersionLines();
    // The line break belongs to the check: without it, "Torvela 1.0.1" would pass as well.
    EXPECT_TRUE(version.starts_with("Torvela 1.0\n")) << version;
    EXPECT_NE(version.find("Copyright (C) 2026 Torvela Project\n"), std::string::npos);
    // Ending in a line break puts the shell's next prompt on a fresh line.
    EXPECT_TRUE(version.ends_with("\n"));
    EXPECT_EQ(version.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace torvela
