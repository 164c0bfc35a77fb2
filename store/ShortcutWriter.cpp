#include "store/ShortcutWriter.h"

#include <optional>
#include <utility>

#include "store/CodePage932.h"
#include "store/FileSystem.h"

namespace torvela {

ShortcutWriter::ShortcutWriter(std::string programFolder)
    : programFolder_(std::move(programFolder)) {}

std::string ShortcutWriter::ShortcutPath(const std::string& title) const {
    return programFolder_ + "/" + title + ".url";
}

FileResult ShortcutWriter::WriteShortcut(const std::string& title, const std::string& url) const {
    if (title.find_first_of("/\\") != std::string::npos) {
        return FileResult::NotFound;
    }
    const std::optional<std::string> encodedUrl = EncodeCp932(url);
    if (title.find('\0') != std::string::npos || !encodedUrl) {
        return FileResult::Unencodable;
    }
    const std::string bytes = "[InternetShortcut]\r\nURL=" + *encodedUrl + "\r\n";
    return ClassifyError(fs::ReplaceFile(programFolder_, ShortcutPath(title), bytes),
                         programFolder_);
}

}  // namespace torvela
