// ListTitles and RemoveItem on a data folder of arbitrary file names.
//
// Input: entries separated by NUL bytes, each a kind byte and a name; "/" in a name becomes
// "%", since neither can be part of a file name. Kind: bits 0-2 pick the entry's type (0-4 a
// regular file, 5 a folder, 6 a symbolic link to an item file outside, 7 a FIFO), bit 3 adds
// ".txt" to the name.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "store/FileNames.h"
#include "store/ItemStore.h"
#include "store/SaveResult.h"

namespace {

using Names = std::vector<std::string>;

constexpr std::size_t kMaxEntries = 16;
constexpr std::string_view kExtension = ".txt";

enum class Kind { File, Folder, Link, Fifo };

struct Entry {
    Kind kind;
    std::string name;
};

std::vector<Entry> ParseEntries(std::string_view bytes) {
    std::vector<Entry> entries;
    while (!bytes.empty() && entries.size() < kMaxEntries) {
        const std::size_t end = std::min(bytes.find('\0'), bytes.size());
        std::string_view chunk = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (chunk.empty()) {
            continue;
        }
        const unsigned kindBits = static_cast<unsigned char>(chunk[0]);
        chunk.remove_prefix(1);
        constexpr Kind kKinds[] = {Kind::File, Kind::File,   Kind::File, Kind::File,
                                   Kind::File, Kind::Folder, Kind::Link, Kind::Fifo};
        Entry entry{kKinds[kindBits & 7], std::string(chunk)};
        std::replace(entry.name.begin(), entry.name.end(), '/', '%');
        if ((kindBits & 8) != 0) {
            entry.name += kExtension;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// False when the file system refuses the name (".", "..", too long, taken already).
bool Create(const std::string& folder, const Entry& entry, const std::string& linkTarget) {
    const std::string path = folder + "/" + entry.name;
    switch (entry.kind) {
        case Kind::File: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd >= 0 && ::close(fd) == 0;
        }
        case Kind::Folder:
            return ::mkdir(path.c_str(), 0777) == 0;
        case Kind::Link:
            return ::symlink(linkTarget.c_str(), path.c_str()) == 0;
        case Kind::Fifo:
            return ::mkfifo(path.c_str(), 0666) == 0;
    }
    return false;
}

// Every entry of the folder, whatever its type, sorted.
Names AllNames(const std::string& folder) {
    Names names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const torvela::fuzz::TempFolder temp;
    static const std::string outside = [] {
        const std::string path = temp.Path() + "/outside.txt";
        torvela::fuzz::WriteFileOrDie(path, "\"\"\r\n");
        return path;
    }();
    const std::string folder = temp.Path() + "/data";
    FUZZ_CHECK(::mkdir(folder.c_str(), 0777) == 0);

    Names expected;
    for (const Entry& entry : ParseEntries(torvela::fuzz::AsText(data, size))) {
        // A link leads to an ordinary file outside the folder, and is an item too.
        if (Create(folder, entry, outside) &&
            (entry.kind == Kind::File || entry.kind == Kind::Link) &&
            entry.name.ends_with(kExtension)) {
            expected.push_back(entry.name.substr(0, entry.name.size() - kExtension.size()));
        }
    }
    std::sort(expected.begin(), expected.end());

    const torvela::ItemStore store(folder);
    const torvela::TitleListing listing = store.ListTitles();
    FUZZ_CHECK(!listing.error);
    const Names titles = Sorted(listing.titles.ToStrings());
    FUZZ_CHECK(titles == expected);

    for (const std::string& title : titles) {
        // Whatever its bytes ("\" and code page 932 included), a listed title names its file and
        // shows as text.
        FUZZ_CHECK(torvela::IsUtf8(torvela::ShownTitle(title)));
        FUZZ_CHECK(store.HasItem(torvela::StoredName(title)).found);
        Names expectedAfter = AllNames(folder);
        FUZZ_CHECK(store.RemoveItem(torvela::StoredName(title)).outcome ==
                   torvela::RemoveOutcome::Removed);
        const auto file =
            std::find(expectedAfter.begin(), expectedAfter.end(), title + std::string(kExtension));
        FUZZ_CHECK(file != expectedAfter.end());
        expectedAfter.erase(file);
        FUZZ_CHECK(AllNames(folder) == expectedAfter);
        FUZZ_CHECK(!store.HasItem(torvela::StoredName(title)).found);
    }
    FUZZ_CHECK(::access(outside.c_str(), F_OK) == 0);

    std::error_code error;
    std::filesystem::remove_all(folder, error);
    FUZZ_CHECK(!error);
    return 0;
}
