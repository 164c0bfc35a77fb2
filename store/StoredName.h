#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <utility>

namespace torvela {

// The name an item's file is stored under, without ".txt": the file name's bytes, UTF-8 for
// files this program names, often code page 932 for folders copied from Windows. Only a stored
// name addresses a file; the user sees ShownTitle(name) (store/FileNames.h). Text the user typed
// becomes one only by an explicit StoredName(text), where a new title names a new file; a
// literal in the code is one as it stands.
class StoredName {
  public:
    StoredName() = default;
    explicit StoredName(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit StoredName(std::string_view bytes) : bytes_(bytes) {}
    // Implicit for literals, which are written as the bytes they are.
    StoredName(const char* bytes) : bytes_(bytes) {}

    const std::string& Bytes() const { return bytes_; }

    bool operator==(const StoredName&) const = default;
    auto operator<=>(const StoredName&) const = default;

  private:
    std::string bytes_;
};

}  // namespace torvela
