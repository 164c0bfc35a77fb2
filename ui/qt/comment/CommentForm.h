#pragma once

#include "ui/qt/GothicForm.h"
#include "ui/qt/QtPlainTextBox.h"

class QPlainTextEdit;

namespace torvela {

// frmComment: a resizable window holding one read-only text box, txtMain, kept fitted to it.
class CommentForm : public GothicForm {
    Q_OBJECT

  public:
    CommentForm();

    void SetContent(const QString& caption, const std::string& text);

    QPlainTextEdit& TextBox() const { return *txtMain_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QPlainTextEdit* txtMain_;
    QtPlainTextBox text_;
};

}  // namespace torvela
