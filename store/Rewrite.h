#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "store/SystemError.h"

// Rewriting a file as one step: the bytes go to a temporary file (never named "*.txt"), are
// flushed to disk and renamed over the file, so that a failure part-way leaves the file whole.
namespace torvela::fs {

// What a rewrite of the file at path must respect: the file it replaces, which for a symbolic
// link to a regular file is the link's target (in its own folder, perhaps a synced one); whether
// the user may write it; and the mode the new content keeps. A link to anything else is
// replaced by the file, as any other entry that is not an item file.
struct Target {
    SystemError error{};  // the file may not be replaced, or could not be looked at
    bool exists = false;  // a regular file, or a link to one, stands at the path
    bool link = false;
    std::string path;    // what the new content is renamed over
    std::string folder;  // where its temporary file goes: beside it, on its file system
    mode_t mode = 0600;  // a new file's, or the rwx bits of the one it replaces
};

// An existing file the user may not write is an error (EACCES and the like): the rename alone
// would need only the folder's permission.
Target InspectTarget(const std::string& folder, const std::string& path);

// Writes the bytes over the target as one step. The temporary file is 0600 until it holds every
// byte, so no other user can read a part of it; then it takes the target's mode.
SystemError ReplaceTarget(const Target& target, std::string_view bytes);

// InspectTarget, then ReplaceTarget.
SystemError ReplaceFile(const std::string& folder, const std::string& path, std::string_view bytes);

// Makes a new name or a removal in the folder durable; the content is in place whatever this
// gives.
void SyncFolder(const std::string& folder);

}  // namespace torvela::fs
