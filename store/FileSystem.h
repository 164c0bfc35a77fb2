#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/FileStamp.h"
#include "store/NameList.h"
#include "store/SystemError.h"

// What the store does with files, on the system calls of store/SystemCalls.h.
namespace torvela::fs {

struct ReadResult {
    SystemError error{};
    std::string bytes;
    bool truncated = false;  // the file holds more than the bytes read
    FileStamp stamp;         // of the file read, taken as it was opened, before the bytes
    // The file's last change lies so far before the read that any later write must move its
    // stamp, whatever the granularity of the file system's clock; otherwise only the bytes can
    // tell a later change.
    bool settled = false;
};

// Reads at most maxBytes from the start of the file. Only regular files are read; a folder,
// FIFO or device gives an error instead of blocking or reading without end.
ReadResult ReadFile(const std::string& path, std::size_t maxBytes);

// Reads from the start of the file up to and including the first byte equal to stop, or to the
// end of the file, at most maxBytes. truncated: maxBytes were read without meeting stop and
// the file holds more.
ReadResult ReadUntil(const std::string& path, char stop, std::size_t maxBytes);

// Replaces the file's content as one step: the bytes go to a temporary file in the folder
// (never named "*.txt"), are flushed to disk and renamed over the file. On failure the file
// keeps its former content whole. A symbolic link to a regular file stays a link: its target
// is replaced so, the temporary file beside the target. An existing file the user may not write is
// refused (EACCES and the like) before anything is created: the rename alone would need only the
// folder's permission. A new file gets mode 0600; a regular file keeps its rwx bits. The temporary
// file is 0600 until it holds every byte, so no other user can read a part of it.
SystemError ReplaceFile(const std::string& folder, const std::string& path, std::string_view bytes);

// None when no regular file stands at path or the user may write the one that does: whether
// ReplaceFile may replace it.
SystemError CheckMayReplace(const std::string& path);

// Never replaces another file: fails with EEXIST when the target exists. Where letter case is
// ignored, a target that is only the file's own name in another letter case is no other file:
// the file takes the new letter case where the file system lets it.
SystemError RenameNoReplace(const std::string& from, const std::string& to);

SystemError RemoveFile(const std::string& path);

struct Listing {
    SystemError error{};              // a failure to open or read the folder; the names then
    NameList names;                   // hold what was read before it
    std::vector<std::string> others;  // the names that do not end in the suffix asked for
};

// Names of the regular files directly in the folder, and of the symbolic links that lead to one
// (no folders, nothing else). Those that end in suffix go into names without it, the rest into
// others: sorting them out as they come spares a large folder's names a second pass.
Listing ListRegularFiles(const std::string& folder, std::string_view suffix = {});

struct Stamped {
    SystemError error{};
    FileStamp stamp;
};

// The stamp of the file at path, following a symbolic link as a read does.
Stamped StampOf(const std::string& path);

// A regular file, or a symbolic link that leads to one.
bool IsRegularFile(const std::string& path);
// Whether the folder lists an entry of exactly that name, letter case counting: where case is
// ignored, a path may open a file whose name differs.
bool HasEntry(const std::string& folder, std::string_view name);
bool IsFolder(const std::string& path);
// Whether a call on a file in the folder found no such file: without the folder itself, nothing
// in it can be "not found", and that is another failure.
bool NoSuchFileIn(SystemError error, const std::string& folder);
// Private to the user: the folder holds passwords in plain text.
SystemError MakeFolder(const std::string& path);

// None when the user may create and remove files in the folder.
SystemError CheckFolderWritable(const std::string& path);

}  // namespace torvela::fs
