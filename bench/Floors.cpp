#include "bench/Floors.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QListWidget>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "store/CodePage932.h"
#include "store/FileNames.h"
#include "ui/TitleOrder.h"

namespace torvela::bench {

std::vector<std::string> ReadTxtNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        throw std::runtime_error("cannot list " + folder);
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.ends_with(".txt")) {
            names.emplace_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

std::vector<std::string> ReadStoredNames(const std::string& folder) {
    std::vector<std::string> names = ReadTxtNames(folder);
    for (std::string& name : names) {
        name.resize(name.size() - 4);
    }
    return names;
}

std::vector<Entry> SortedEntries(std::vector<std::string> names) {
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (std::string& name : names) {
        Entry entry{{}, ShownTitle(name), std::move(name)};
        AppendSortKey(entry.shown, entry.key);
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.key, a.shown, a.stored) < std::tie(b.key, b.shown, b.stored);
    });
    return entries;
}

void FillList(QListWidget& widget, const std::vector<Entry>& entries) {
    widget.clear();
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(entries.size()));
    for (const Entry& entry : entries) {
        labels.append(QString::fromStdString(entry.shown));
    }
    widget.insertItems(0, labels);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (entries[row].shown != entries[row].stored) {
            widget.item(static_cast<int>(row))
                ->setData(Qt::UserRole, QByteArray::fromStdString(entries[row].stored));
        }
    }
    widget.setCurrentRow(0);
}

std::string StoredName(const QListWidget& widget, int row) {
    const QListWidgetItem* item = widget.item(row);
    const QVariant stored = item->data(Qt::UserRole);
    return stored.isValid() ? stored.toByteArray().toStdString() : item->text().toStdString();
}

std::string ReadBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("cannot open " + path);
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
        fields[i] = text.substr(pos + 1, end - pos - 1);
        pos = end + 3;
    }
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
    return *EncodeCp932(text);
}

void WriteSyncRename(const std::string& folder, const std::string& path, std::string_view bytes) {
    const std::string temp = folder + "/.bench.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        throw std::runtime_error("cannot replace " + path);
    }
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0) {
        throw std::runtime_error("cannot sync " + folder);
    }
}

}  // namespace torvela::bench
