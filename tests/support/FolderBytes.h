#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "tests/support/TempFolder.h"

namespace torvela::test {

// Name to bytes of every entry of the folder, hidden ones included: what "nothing else changed
// and no temporary file stayed behind" is checked against. A folder shows as "<folder>",
// anything else that is not a regular file as "<other>".
using Files = std::map<std::string, std::string>;

// In one read: item files of many MiB are compared here.
inline std::optional<std::string> WholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) {
        return std::nullopt;
    }
    return bytes;
}

inline Files FolderBytes(const std::string& folder) {
    Files files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink(error) ||
            !(entry.is_regular_file(error) || entry.is_directory(error))) {
            files[name] = "<other>";
        } else if (entry.is_directory(error)) {
            files[name] = "<folder>";
        } else {
            files[name] = WholeFile(entry.path().string()).value_or("<unreadable>");
        }
    }
    return files;
}

inline bool PutFiles(const std::string& folder, const Files& files) {
    for (const auto& [name, bytes] : files) {
        if (!WriteBytes(folder + "/" + name, bytes)) {
            return false;
        }
    }
    return true;
}

// Descriptors open in this process: a failure path that forgets one shows here.
inline int OpenDescriptors() {
    int count = 0;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", error);
         it != std::filesystem::directory_iterator(); it.increment(error)) {
        ++count;
    }
    return count;
}

}  // namespace torvela::test
