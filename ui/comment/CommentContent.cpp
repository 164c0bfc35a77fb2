/*
 * Joins fixed words with the caller's title for the caption, and with the program's own settings
 * for the version text.
 */
#include "ui/comment/CommentContent.h"

#include "ui/Texts.h"
#include "ui/comment/ProgramInfo.h"

namespace torvela {

std::string CommentCaption(const std::string& title) {
    return title + texts::kCommentCaptionSuffix;
}

std::string VersionText() {
    using namespace program_info;
    std::string text;
    text.append(program_version::kName)
        .append(texts::kVersionWord)
        .append(program_version::kVersion);
    text.append("\r\n");
    text.append(texts::kHomePageLabel).append(kHomePage).append("\r\n");
    text.append(kNotice).append("\r\n");
    // This second CR LF in a row makes the fourth line blank, setting the icon credit apart.
    text.append("\r\n");
    text.append(texts::kIconCreditLabel).append(kIconAuthor).append("\r\n");
    text.append(kIconAuthorPage);
    return text;
}

}  // namespace torvela
