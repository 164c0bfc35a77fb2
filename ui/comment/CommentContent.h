#pragma once

#include <string>

namespace torvela {

// What the comment window shows, apart from the toolkit; its words are in ui/Texts.h.

std::string CommentCaption(const std::string& title);

// Six lines joined by CR LF, none after the last.
std::string VersionText();

}  // namespace torvela
