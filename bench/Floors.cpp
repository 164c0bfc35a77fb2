#include "bench/Floors.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QListWidget>
#include <algorithm>
#include <stdexcept>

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

void WriteSyncRename(const std::string& folder, const std::string& path, std::string_view bytes) {
    const std::string temp = folder + "/.bench.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        throw std::runtime_error("cannot replace " + path);
    }
}

void FillInOneCall(QListWidget& widget, std::vector<std::string> names) {
    widget.clear();
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return TitleLess(a, b); });
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names) {
        labels.append(QString::fromStdString(name));
    }
    widget.insertItems(0, labels);
    widget.setCurrentRow(0);
}

}  // namespace torvela::bench
