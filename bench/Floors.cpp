/*
 * Lists a folder's item files, sorts and shows their names, and reads, decodes, encodes and
 * replaces single files with plain system and Qt calls. ReadStoredNames supplies what SortedNames
 * sorts; its entries then fill either a QListWidget or a FlatListModel. StoredName leads from a
 * row back to the name, and ItemFile from the name to a path. Replacing a file takes
 * WriteSyncRename and then SyncFolder, because the rename lasts through a power cut only once the
 * folder is synced too.
 */
#include "bench/Floors.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QListView>
#include <QListWidget>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "store/CodePage932.h"
#include "store/FileNames.h"
#include "store/Utf8.h"
#include "ui/TitleOrder.h"

namespace torvela::bench {

std::vector<std::string> ReadTxtNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        throw std::runtime_error("cannot list " + folder);
    }
    while (const dirent* entry = ::readdir(dir)) {
        // The view points into the directory stream's own entry, which the next readdir may
        // overwrite, so a kept name is copied before the loop goes on.
        const std::string_view name = entry->d_name;
        if (entry->d_type == DT_REG && name.ends_with(".txt")) {
            names.emplace_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

std::vector<std::string> ReadStoredNames(const std::string& folder) {
    std::vector<std::string> names = ReadTxtNames(folder);
    for (std::string& name : names) {
        // ReadTxtNames has made sure of the four characters of ".txt", so the subtraction cannot
        // wrap; a file named just ".txt" leaves an empty name.
        name.resize(name.size() - 4);
    }
    return names;
}

namespace {

// Padded with the lowest byte: a key less than another never has a greater head.
std::uint64_t Head(std::string_view key) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < sizeof head; ++i) {
        // The first byte ends up highest, so comparing the integers compares the bytes as
        // unsigned: "ab" gives 0x6162000000000000. Equal heads do not prove equal keys, since a
        // longer key may differ after the eighth byte.
        head = head << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0U);
    }
    return head;
}

}  // namespace

// Views are taken only of text that no longer moves. names_ is complete before the loop, decoded_
// is a deque because appending leaves its elements in place, and keys_ may reallocate while it
// grows, so the first pass notes only where each key ends.
SortedNames::SortedNames(std::vector<std::string> names) : names_(std::move(names)) {
    entries_.reserve(names_.size());
    std::vector<std::size_t> keyEnds;
    keyEnds.reserve(names_.size());
    for (const std::string& name : names_) {
        const std::string_view shown =
            IsUtf8(name) ? std::string_view(name) : decoded_.emplace_back(ShownTitle(name));
        AppendSortKey(shown, keys_);
        keyEnds.push_back(keys_.size());
        entries_.push_back({0, {}, shown, name});
    }
    std::size_t begin = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // With keys of 3 and 5 bytes the ends are 3 and 8, so the second view starts at 3 and is 8
        // - 3 = 5 long.
        entries_[i].key = std::string_view(keys_).substr(begin, keyEnds[i] - begin);
        entries_[i].head = Head(entries_[i].key);
        begin = keyEnds[i];
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        // The head decides first without touching the key's text. Names with equal keys fall
        // through to the shown text and then the stored bytes, so the result does not depend on
        // the order readdir gave.
        return std::tie(a.head, a.key, a.shown, a.stored) <
               std::tie(b.head, b.key, b.shown, b.stored);
    });
}

QString Label(std::string_view shown) {
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

namespace {

// Where the label alone does not give the stored name back (store/FileNames.h, a leading
// byte-order mark), the entry keeps the name's bytes.
bool NeedsStoredName(const Entry& entry) {
    // Qt drops a leading byte-order mark when it converts from UTF-8, so the label's text would
    // come back three bytes short.
    return entry.shown != entry.stored || entry.shown.starts_with("\xEF\xBB\xBF");
}

QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void FillList(QListWidget& widget, const SortedNames& names) {
    const std::vector<Entry>& entries = names.Entries();
    widget.clear();
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(entries.size()));
    for (const Entry& entry : entries) {
        labels.append(Label(entry.shown));
    }
    // Inserting at 0 into the cleared widget makes row i the label of entry i, which the loop
    // below relies on.
    widget.insertItems(0, labels);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (NeedsStoredName(entries[row])) {
            widget.item(static_cast<int>(row))->setData(Qt::UserRole, Bytes(entries[row].stored));
        }
    }
    widget.setCurrentRow(0);
}

std::string StoredName(const QListWidget& widget, int row) {
    const QListWidgetItem* item = widget.item(row);
    const QVariant stored = item->data(Qt::UserRole);
    // Only entries that NeedsStoredName picked carry the extra data; for the others the label
    // converts back to the exact name. The row must exist, as the item is used unchecked.
    return stored.isValid() ? stored.toByteArray().toStdString() : item->text().toStdString();
}

void FlatListModel::Reset(std::unique_ptr<SortedNames> names) {
    beginResetModel();
    // The old names are freed here, between the two model calls, so a view of an earlier entry's
    // text must not be kept across a Reset.
    names_ = std::move(names);
    endResetModel();
}

std::string FlatListModel::StoredName(int row) const {
    return std::string(names_->Entries()[static_cast<std::size_t>(row)].stored);
}

int FlatListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row of this flat list and has no children. Before the first Reset there
    // are no rows.
    return parent.isValid() || !names_ ? 0 : static_cast<int>(names_->Entries().size());
}

QVariant FlatListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return Label(names_->Entries()[static_cast<std::size_t>(index.row())].shown);
}

void FillList(QListView& view, FlatListModel& model, std::unique_ptr<SortedNames> names) {
    model.Reset(std::move(names));
    // For an empty model index(0) is invalid, which leaves the view with no current item.
    view.setCurrentIndex(model.index(0));
}

std::string ItemFile(const std::string& folder, std::string_view storedName) {
    std::string path;
    // The 5 covers "/" and ".txt", so the appends need no second allocation.
    path.reserve(folder.size() + storedName.size() + 5);
    return path.append(folder).append("/").append(storedName).append(".txt");
}

std::string ReadBytes(const std::string& path) {
    // The time the read began and the file's stat are what a later save compares with to tell
    // another program's change; the stat also tells a regular file before a byte is taken
    // (O_NONBLOCK keeps a FIFO from blocking the open).
    timespec began{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &began);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        throw std::runtime_error("cannot read " + path);
    }
    std::string bytes;
    char buffer[64 * 1024];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

Fields DecodeFields(std::string_view bytes) {
    const std::string text = DecodeCp932(bytes);
    Fields fields;
    std::size_t pos = 0;
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        const std::size_t end = text.find("\"\r\n", pos);
        if (end == std::string::npos) {
            throw std::runtime_error("not an item file the bench wrote");
        }
        // pos stands on the opening quote and end on the closing one. For "ab" at the start of the
        // text, pos is 0 and end is 3, so two characters are taken from 1, and the next field
        // begins at 6, past the quote, CR and LF.
        fields[i] = text.substr(pos + 1, end - pos - 1);
        pos = end + 3;
    }
    // The last field runs to the file's final quote, so it may itself contain a quote before a
    // line end. Four characters are the least it can have, its two quotes, CR and LF; that gives
    // an empty field and keeps the length below from wrapping.
    if (!text.ends_with("\"\r\n") || text.size() < pos + 4) {
        throw std::runtime_error("not an item file the bench wrote");
    }
    fields.back() = text.substr(pos + 1, text.size() - pos - 4);
    return fields;
}

std::string EncodeFields(const Fields& fields) {
    std::string text;
    for (const std::string& field : fields) {
        text += "\"" + field + "\"\r\n";
    }
    // The result is dereferenced directly, so the fields must be encodable. The first five must
    // not contain a quote followed by CR LF, or DecodeFields would split them there.
    return *EncodeCp932(text);
}

void WriteSyncRename(const std::string& folder, const std::string& path, std::string_view bytes) {
    // The temporary file lies in the same folder because rename cannot cross file systems, and its
    // name does not end in ".txt", so ReadTxtNames passes over it.
    const std::string temp = folder + "/.bench.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Each step runs only if the one before succeeded. The fsync comes before the rename so that
    // path never names data not yet on disk; a failure up to the rename leaves the old file as it
    // was.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        throw std::runtime_error("cannot replace " + path);
    }
}

void SyncFolder(const std::string& folder) {
    // A directory can be opened only for reading, which is enough for fsync.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0) {
        throw std::runtime_error("cannot sync " + folder);
    }
}

}  // namespace torvela::bench
