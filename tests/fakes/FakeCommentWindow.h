/*
 * Records each call as one line of text in a public list, in call order, so a test can compare
 * what was asked for.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/comment/CommentWindow.h"

namespace torvela {

class FakeCommentWindow : public CommentWindow {
  public:
    std::vector<std::string> calls;

    void ShowComment(const std::string& title, const std::string& comment) override {
        calls.push_back("ShowComment " + title + " | " + comment);
    }
    void ShowVersionInfo() override { calls.push_back("ShowVersionInfo"); }
};

}  // namespace torvela
