#pragma once

#include <QIcon>
#include <QPointer>

#include "ui/comment/CommentWindow.h"
#include "ui/qt/comment/CommentForm.h"

namespace torvela {

// Keeps the one comment window: created hidden when first needed, destroyed with its text when
// the user closes it, and created afresh by the next command. It has no owner window.
class QtCommentWindow : public CommentWindow {
  public:
    QtCommentWindow() = default;
    ~QtCommentWindow() override;
    QtCommentWindow(const QtCommentWindow&) = delete;
    QtCommentWindow& operator=(const QtCommentWindow&) = delete;

    void ShowComment(const std::string& title, const std::string& comment) override;
    void ShowVersionInfo() override;

    // Reading the icon creates the window, hidden, if it does not exist.
    QIcon Icon();

    // The window, or nullptr while it does not exist.
    CommentForm* Form() const { return form_; }

  private:
    CommentForm& Ensure();
    void Show(const std::string& caption, const std::string& text);

    QPointer<CommentForm> form_;
};

}  // namespace torvela
