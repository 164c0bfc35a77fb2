#pragma once

#include <string>

#include "store/SaveResult.h"

namespace torvela {

// Writes Windows Internet Shortcut files ("<title>.url") into the program folder. The program
// never reads them back.
class ShortcutWriter {
  public:
    explicit ShortcutWriter(std::string programFolder);

    // "[InternetShortcut]" CR LF "URL=" url CR LF in code page 932, replacing a file of that
    // name whole or not at all. A title with "/" or "\" writes nothing (TitleRefused); a title with
    // NUL, or a title or URL without a code page 932 form, writes nothing (Unencodable).
    SaveResult WriteShortcut(const std::string& title, const std::string& url) const;

    std::string ShortcutPath(const std::string& title) const;

    // Removes the temporary files of writes that were killed part-way.
    void RemoveLeftovers() const;

  private:
    std::string programFolder_;
};

}  // namespace torvela
