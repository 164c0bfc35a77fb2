#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/NameList.h"
#include "store/SystemError.h"

// What the store asks of the file system, on the system calls of store/SystemCalls.h. A question
// the system could not answer (a failed listing, stat or read) comes back as that failure, never
// as "no".
namespace torvela::fs {

struct ReadResult {
    SystemError error{};
    std::string bytes;
    bool truncated = false;  // the file holds more than the bytes read
};

// Reads at most maxBytes from the start of the file, to its end as the disk has it now. A FUSE
// mount (sshfs, rclone, davfs2) may keep an old size and old pages in the kernel's cache for
// seconds after another machine changed the file: there the read goes past that cache. Only
// regular files are read; a folder, FIFO or device gives an error instead of blocking or reading
// without end.
ReadResult ReadFile(const std::string& path, std::size_t maxBytes);

// Reads from the start of the file up to and including the first byte equal to stop, or to the
// end of the file, at most maxBytes. truncated: maxBytes were read without meeting stop and
// the file holds more.
ReadResult ReadUntil(const std::string& path, char stop, std::size_t maxBytes);

// The answer to a question about the disk, or why there is none.
struct Lookup {
    SystemError error{};  // the question could not be answered; found then says nothing
    bool found = false;

    bool operator==(const Lookup&) const = default;
};

struct Listing {
    SystemError error{};              // the first failure to open or read the folder, or to look
    NameList names;                   // at one of its entries; the names hold what was read
    std::vector<std::string> others;  // the names that do not end in the suffix asked for
    std::vector<std::string> links;   // the whole names of the entries taken that are links
};

// Names of the regular files directly in the folder, and of the symbolic links that lead to one
// (no folders, nothing else). Those that end in suffix go into names without it, the rest into
// others: sorting them out as they come spares a large folder's names a second pass.
Listing ListRegularFiles(const std::string& folder, std::string_view suffix = {});

// A regular file, or a symbolic link that leads to one.
Lookup IsRegularFile(const std::string& path);
// Whether the folder lists an entry of exactly that name, letter case counting: where case is
// ignored, a path may open a file whose name differs.
Lookup HasEntry(const std::string& folder, std::string_view name);
Lookup IsFolder(const std::string& path);

SystemError RemoveFile(const std::string& path);

// Private to the user: the folder holds passwords in plain text.
SystemError MakeFolder(const std::string& path);

// None when the user may create and remove files in the folder.
SystemError CheckFolderWritable(const std::string& path);

}  // namespace torvela::fs
