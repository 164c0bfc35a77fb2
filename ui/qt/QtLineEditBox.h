#pragma once

#include "ui/TextBox.h"

class QLineEdit;

namespace torvela {

// A single-line text box on a QLineEdit. The password character is drawn by the style sheet,
// since Fusion's own is "●".
class QtLineEditBox : public TextBox {
  public:
    explicit QtLineEditBox(QLineEdit& widget);

    std::string Text() const override;
    void SetText(const std::string& text) override;
    std::string PasswordChar() const override;
    void SetPasswordChar(const std::string& mask) override;
    void SetFocus() override;
    void Select(std::size_t start, std::size_t length) override;

  private:
    QLineEdit& widget_;
    std::string mask_;
    std::string styledMask_;
};

}  // namespace torvela
