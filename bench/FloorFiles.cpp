/*
 * Reads, decodes, encodes and replaces item files with plain system calls, as the least work the
 * program's store is measured against. Reading goes from ReadWhole to DecodeFields, writing from
 * EncodeFields to WriteSyncRename, with SyncFolder as a separate last step so that a caller can
 * leave it out. Failures are thrown as std::runtime_error. The converters are shared by all calls,
 * so two threads must not convert at once.
 */
#include "bench/FloorFiles.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <stdexcept>

namespace torvela::bench {
namespace {

// What statfs() calls every FUSE file system.
constexpr long kFuse = 0x65735546;

// Each direction opens its converter once for the whole run: opening one costs more than a file.
std::string Convert(iconv_t cd, std::string_view in) {
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Three bytes for each one read is enough both ways: a half-width katakana is one byte in code
    // page 932 and three in UTF-8.
    std::string out(in.size() * 3, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        throw std::runtime_error("not code page 932");
    }
    // Two bytes holding one kanji get a buffer of six; three are left over, so the result is cut
    // to three.
    out.resize(out.size() - outLeft);
    return out;
}

std::string Decode(std::string_view bytes) {
    static const iconv_t decoder = ::iconv_open("UTF-8", "CP932");
    return Convert(decoder, bytes);
}

std::string Encode(std::string_view text) {
    static const iconv_t encoder = ::iconv_open("CP932", "UTF-8");
    return Convert(encoder, text);
}

}  // namespace

std::string ItemFile(const std::string& folder, std::string_view storedName) {
    std::string path;
    // The 5 is the slash and ".txt".
    path.reserve(folder.size() + storedName.size() + 5);
    return path.append(folder).append("/").append(storedName).append(".txt");
}

FileRead ReadWhole(const std::string& path) {
    FileRead read;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct statfs disk {};
    // O_NONBLOCK keeps the open from waiting on a FIFO, which S_ISREG then refuses. On FUSE,
    // O_DIRECT makes the reads go round the page cache. F_SETFL replaces the status flags, so
    // O_NONBLOCK is named again.
    if (fd < 0 || ::fstat(fd, &read.st) != 0 || !S_ISREG(read.st.st_mode) ||
        ::fstatfs(fd, &disk) != 0 ||
        (disk.f_type == kFuse && ::fcntl(fd, F_SETFL, O_NONBLOCK | O_DIRECT) != 0)) {
        throw std::runtime_error("cannot read " + path);
    }
    char buffer[64 * 1024];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        read.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return read;
}

// Only the contents count; the stamps in st are not compared.
bool Unchanged(const std::string& path, const FileRead& seen) {
    return ReadWhole(path).bytes == seen.bytes;
}

Fields DecodeFields(std::string_view bytes) {
    const std::string text = Decode(bytes);
    Fields fields;
    std::size_t pos = 0;
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        const std::size_t end = text.find("\"\r\n", pos);
        if (end == std::string::npos) {
            throw std::runtime_error("not an item file the bench wrote");
        }
        // For a first field "a" in its quotes, end is 2: one character is taken from 1, and pos
        // moves to 5, the next opening quote.
        fields[i] = text.substr(pos + 1, end - pos - 1);
        pos = end + 3;
    }
    // The size test catches a text that stops after the last field but one: it ends in the right
    // mark, yet the subtraction below would wrap.
    if (!text.ends_with("\"\r\n") || text.size() < pos + 4) {
        throw std::runtime_error("not an item file the bench wrote");
    }
    // The last field runs to the end of the text, so it may itself hold a quote followed by a line
    // break. The 4 is its two quotes, CR and LF.
    fields.back() = text.substr(pos + 1, text.size() - pos - 4);
    return fields;
}

std::string EncodeFields(const Fields& fields) {
    std::string text;
    for (const std::string& field : fields) {
        text.append("\"").append(field).append("\"\r\n");
    }
    return Encode(text);
}

void WriteSyncRename(const std::string& folder, const std::string& path, std::string_view bytes,
                     mode_t mode) {
    // In the same folder as the target, so that rename() stays within one file system and swaps
    // the file in one step.
    const std::string temp = folder + "/.bench-" + std::to_string(::getpid()) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // The data is synced before the rename, so the final name does not come to stand for unwritten
    // contents. fchmod() sets the mode exactly, whatever the umask.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0 || ::close(fd) != 0 ||
        ::rename(temp.c_str(), path.c_str()) != 0) {
        throw std::runtime_error("cannot replace " + path);
    }
}

// Makes renames and removals in the folder durable; syncing a file does not cover its directory
// entry.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0) {
        throw std::runtime_error("cannot sync " + folder);
    }
}

}  // namespace torvela::bench
