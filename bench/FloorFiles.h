#pragma once

#include <sys/stat.h>

#include <array>
#include <ctime>
#include <string>
#include <string_view>

// The floors' item files, written from the task with plain POSIX calls and iconv: what each
// figure of the program does to the files, with the least code.
namespace torvela::bench {

// The item file of a stored name in the folder.
std::string ItemFile(const std::string& folder, std::string_view storedName);

// A file as a read saw it: its bytes, and its stat as the read opened it, for the mode a save
// keeps.
struct FileRead {
    std::string bytes;
    struct stat st {};
};

// The whole file, which must be a regular one (a FIFO must not block the open), read past the
// page cache on a FUSE mount, whose cached size may be out of date.
FileRead ReadWhole(const std::string& path);

// Whether the file still holds what the read saw, by its bytes: a network mount's stat may be a
// cached answer.
bool Unchanged(const std::string& path, const FileRead& seen);

// The six fields of an item file (URL, the custom fields, the comment), from one conversion of
// the whole file.
using Fields = std::array<std::string, 6>;
Fields DecodeFields(std::string_view bytes);

// The item file's bytes from its six fields, in one conversion.
std::string EncodeFields(const Fields& fields);

// Write + fsync of the bytes to a new file in the folder, given the mode, then renamed over
// path.
void WriteSyncRename(const std::string& folder, const std::string& path, std::string_view bytes,
                     mode_t mode = 0600);

// An fsync of the folder: what makes a new or changed name in it survive a power cut.
void SyncFolder(const std::string& folder);

}  // namespace torvela::bench
