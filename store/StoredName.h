#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <utility>

namespace torvela {

// What every item file's name ends in, as this program writes it.
inline constexpr std::string_view kItemExtension = ".txt";

// The name an item's file is stored under, without ".txt": the file name's bytes, UTF-8 for
// files this program names, often code page 932 for folders copied from Windows. Only a stored
// name addresses a file; the user sees ShownTitle(name) (store/FileNames.h). Text the user typed
// becomes one only by an explicit StoredName(text), where a new title names a new file; a
// literal in the code is one as it stands.
//
// A file named on Windows may end in ".TXT" or ".Txt" where letter case is ignored: the name
// keeps that ending, so that its file is written under the very name it was listed by.
class StoredName {
  public:
    StoredName() = default;
    explicit StoredName(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit StoredName(std::string_view bytes) : bytes_(bytes) {}
    // Implicit for literals, which are written as the bytes they are.
    StoredName(const char* bytes) : bytes_(bytes) {}
    StoredName(std::string_view bytes, std::string_view extension)
        : bytes_(bytes), extension_(extension == kItemExtension ? std::string_view() : extension) {}

    const std::string& Bytes() const { return bytes_; }
    std::string_view Extension() const {
        return extension_.empty() ? kItemExtension : std::string_view(extension_);
    }
    // The file's whole name in its folder.
    std::string FileName() const { return std::string(bytes_).append(Extension()); }

    bool operator==(const StoredName&) const = default;
    auto operator<=>(const StoredName&) const = default;

  private:
    std::string bytes_;
    std::string extension_;  // empty for ".txt"
};

}  // namespace torvela
