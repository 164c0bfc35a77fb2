#pragma once

#include <string>

namespace torvela {

// The single comment window, as the commands see it. It shows what it was given at the moment
// of the call and never calls back.
class CommentWindow {
  public:
    virtual ~CommentWindow() = default;

    // Caption: the title followed by "のコメント"; text: the comment, its CR LF as line breaks.
    virtual void ShowComment(const std::string& title, const std::string& comment) = 0;

    // Caption "バージョン情報"; text: the version text.
    virtual void ShowVersionInfo() = 0;
};

}  // namespace torvela
