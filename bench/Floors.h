#pragma once

#include <QAbstractListModel>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QListView;
class QListWidget;

// The least code that does what each figure does: what it is measured against. Only the
// program's conversions (code page 932, the sort key) are shared; everything else is written
// here the plain way.
namespace torvela::bench {

// A bare readdir loop keeping the regular files whose names end in ".txt".
std::vector<std::string> ReadTxtNames(const std::string& folder);

// The same, the extension cut off: the stored names.
std::vector<std::string> ReadStoredNames(const std::string& folder);

// An entry of the list: the head of its sort key, for the comparisons that end there, the key,
// what it shows and the name it stands for.
struct Entry {
    std::uint64_t head;
    std::string_view key;
    std::string_view shown;
    std::string_view stored;
};

// The names in the list's order, sorted once on keys made once per name. The entries view the
// text kept here, so this never moves.
class SortedNames {
  public:
    explicit SortedNames(std::vector<std::string> names);
    SortedNames(const SortedNames&) = delete;
    SortedNames& operator=(const SortedNames&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }

  private:
    std::vector<std::string> names_;
    std::deque<std::string> decoded_;  // what names that are no UTF-8 show
    std::string keys_;
    std::vector<Entry> entries_;
};

// The label of an entry, as Qt makes it.
QString Label(std::string_view shown);

// The entries given to the widget in one call, the first one selected.
void FillList(QListWidget& widget, const SortedNames& names);

// The stored name of the widget's entry, kept as the program keeps it.
std::string StoredName(const QListWidget& widget, int row);

// The list as a model over the sorted entries themselves: no item object per entry, the label
// made when the view asks for it.
class FlatListModel : public QAbstractListModel {
  public:
    void Reset(std::unique_ptr<SortedNames> names);
    std::string StoredName(int row) const;

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::unique_ptr<SortedNames> names_;
};

// The model filled and its first entry made current, as FillList does for the widget.
void FillList(QListView& view, FlatListModel& model, std::unique_ptr<SortedNames> names);

// The item file of the stored name in the folder.
std::string ItemFile(const std::string& folder, std::string_view storedName);

// The file's bytes, known to be those of a regular file, with what a later save needs to tell
// a change by another program: the time of the read and the file's stat.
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
