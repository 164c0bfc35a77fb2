#pragma once

#include <string>

#include "ui/TextBox.h"

namespace torvela {

class FakeTextBox : public TextBox {
  public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    std::string PasswordChar() const override { return mask_; }
    void SetPasswordChar(const std::string& mask) override { mask_ = mask; }
    std::string Tag() const override { return tag; }

    std::string tag;

    // What the box shows: one mask character per character of the text when masked.
    std::string Shown() const;

  private:
    std::string text_;
    std::string mask_;
};

}  // namespace torvela
