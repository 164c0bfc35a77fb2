#pragma once

#include <functional>
#include <string>

#include "ui/TextBox.h"

namespace torvela {

class FakeTextBox : public TextBox {
  public:
    // A multi-line box gives every line break back as CR LF, as the Qt one does.
    enum class Lines { Single, Multi };
    explicit FakeTextBox(Lines lines = Lines::Single) : lines_(lines) {}

    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override;
    std::string PasswordChar() const override { return mask_; }
    // A multi-line box has no mask.
    void SetPasswordChar(const std::string& mask) override {
        if (lines_ == Lines::Single) {
            mask_ = mask;
        }
    }
    void SetFocus() override { focused = true; }
    void Select(std::size_t start, std::size_t length) override {
        selected = text_.substr(start, length);
    }

    bool focused = false;
    std::string selected;  // the piece of the text last selected
    // Raised after every change of the text, as the toolkit's box raises its change.
    std::function<void()> onChange;

    // What the box shows: when masked, one mask character per character of the text, as the
    // toolkit counts them.
    std::string Shown() const;

  private:
    Lines lines_;
    std::string text_;
    std::string mask_;
};

}  // namespace torvela
