#pragma once

#include <cstddef>
#include <string>

namespace torvela {

// A text box as the window logic sees it. Line breaks in the text are CR LF.
class TextBox {
  public:
    virtual ~TextBox() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;

    // Empty for none; otherwise the one character shown in place of each character of the text
    // (two for one beyond U+FFFF, as the toolkit counts). The text itself does not change.
    virtual std::string PasswordChar() const = 0;
    virtual void SetPasswordChar(const std::string& mask) = 0;

    // Gives the box the keyboard focus.
    virtual void SetFocus() = 0;

    // Selects the piece of Text() that starts at byte start and is length bytes long.
    virtual void Select(std::size_t start, std::size_t length) = 0;
};

}  // namespace torvela
