#pragma once

#include <string>
#include <string_view>

namespace torvela {

// What the comment window shows, apart from the toolkit.

inline constexpr std::string_view kCommentCaptionSuffix = "のコメント";
inline constexpr std::string_view kVersionCaption = "バージョン情報";

std::string CommentCaption(const std::string& title);

// Six lines joined by CR LF, none after the last.
std::string VersionText();

}  // namespace torvela
