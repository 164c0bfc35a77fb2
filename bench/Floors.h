#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class QListWidget;

// The least code that does what each figure does: what it is measured against. Only the
// program's conversions (code page 932, the sort key) are shared; everything else is written
// here the plain way.
namespace torvela::bench {

// A bare readdir loop keeping the names that end in ".txt".
std::vector<std::string> ReadTxtNames(const std::string& folder);

// The same, the extension cut off: the stored names.
std::vector<std::string> ReadStoredNames(const std::string& folder);

// An entry of the list: its sort key, what it shows, and the name it stands for.
struct Entry {
    std::string key;
    std::string shown;
    std::string stored;
};

// The names in the list's order, sorted once on keys made once per name.
std::vector<Entry> SortedEntries(std::vector<std::string> names);

// The entries given to the widget in one call, the first one selected.
void FillList(QListWidget& widget, const std::vector<Entry>& entries);

// The stored name of the widget's entry, kept as the program keeps it.
std::string StoredName(const QListWidget& widget, int row);

// The file's bytes, nothing more.
std::string ReadBytes(const std::string& path);

// The six fields of an item file (URL, the custom fields, the comment): one conversion of the
// whole file, split at its line ends and quotes.
using Fields = std::array<std::string, 6>;
Fields DecodeFields(std::string_view bytes);

// The item file's bytes from its six fields, in one conversion.
std::string EncodeFields(const Fields& fields);

// Write + fsync + rename of the bytes over path, through a temporary file in the folder.
void WriteSyncRename(const std::string& folder, const std::string& path, std::string_view bytes);

// An fsync of the folder: what makes a new or changed name in it survive a power cut.
void SyncFolder(const std::string& folder);

}  // namespace torvela::bench
