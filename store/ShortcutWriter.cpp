#include "store/ShortcutWriter.h"

#include <optional>
#include <utility>

#include "store/CodePage932.h"
#include "store/FileNames.h"
#include "store/Rewrite.h"
#include "store/TempFiles.h"

namespace torvela {

ShortcutWriter::ShortcutWriter(std::string programFolder)
    : programFolder_(std::move(programFolder)) {}

std::string ShortcutWriter::ShortcutPath(const std::string& title) const {
    return programFolder_ + "/" + title + ".url";
}

void ShortcutWriter::RemoveLeftovers() const {
    fs::RemoveLeftoverTempFiles(programFolder_);
}

SaveResult ShortcutWriter::WriteShortcut(const std::string& title, const std::string& url) const {
    if (HasSeparator(title)) {
        return {SaveOutcome::TitleRefused};
    }
    // The title too must be one a Windows system of code page 932 can name the file by.
    const std::optional<std::string> encodedUrl = EncodeCp932(url);
    if (HasNul(title) || !EncodeCp932(title) || !encodedUrl) {
        return {SaveOutcome::Unencodable};
    }
    const std::string bytes = "[InternetShortcut]\r\nURL=" + *encodedUrl + "\r\n";
    return ResultOfCall(fs::ReplaceFile(programFolder_, ShortcutPath(title), bytes),
                        programFolder_);
}

}  // namespace torvela
