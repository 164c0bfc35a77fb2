#pragma once

#include "ui/TextBox.h"

class QLineEdit;

namespace torvela {

// A single-line text box on a QLineEdit. The password character is drawn by the style sheet,
// since Fusion's own is "●".
class QtLineEditBox : public TextBox {
  public:
    explicit QtLineEditBox(QLineEdit& widget, std::string tag = {});

    std::string Text() const override;
    void SetText(const std::string& text) override;
    std::string PasswordChar() const override;
    void SetPasswordChar(const std::string& mask) override;
    std::string Tag() const override { return tag_; }
    void SetFocus() override;
    void Select(std::size_t start, std::size_t length) override;

  private:
    QLineEdit& widget_;
    std::string mask_;
    std::string styledMask_;
    std::string tag_;
};

}  // namespace torvela
