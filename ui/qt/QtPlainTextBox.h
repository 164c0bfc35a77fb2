#pragma once

#include "ui/TextBox.h"

class QPlainTextEdit;

namespace torvela {

// A multi-line text box on a QPlainTextEdit, which keeps "\n" where the logic keeps CR LF.
class QtPlainTextBox : public TextBox {
  public:
    explicit QtPlainTextBox(QPlainTextEdit& widget);

    std::string Text() const override;
    void SetText(const std::string& text) override;
    std::string PasswordChar() const override { return {}; }
    void SetPasswordChar(const std::string&) override {}
    void SetFocus() override;
    void Select(std::size_t start, std::size_t length) override;

  private:
    QPlainTextEdit& widget_;
};

}  // namespace torvela
