#pragma once

#include <string>

namespace torvela {

// The folder that holds the data folder and the shortcut files. A copy of the program keeps its
// items beside itself, wherever it is, but in /usr/bin, where no user may write: there, as the
// Debian package installs it, each user's is $XDG_DATA_HOME/torvela. An XDG_DATA_HOME that is
// empty or relative counts as unset, ~/.local/share, as the XDG base directory rules say; the
// ~/.local install keeps its program in that very folder, so both share the items.
std::string ProgramFolder(const std::string& executable, const std::string& dataHome,
                          const std::string& home);

// ProgramFolder of the running program's real path, links resolved, from XDG_DATA_HOME and HOME
// (or the password database's home when HOME is empty); empty when the system does not tell
// where the program is.
std::string ThisProgramFolder();

// Creates the folder and every missing folder above it, each private to the user (0700);
// false when one of them could not be made.
bool MakePrivateFolders(const std::string& path);

}  // namespace torvela
