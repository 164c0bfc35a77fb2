#include "tests/fakes/FakeTextBox.h"

#include "store/Utf8.h"
#include "ui/LineBreaks.h"

namespace torvela {

void FakeTextBox::SetText(const std::string& text) {
    const std::string before = text_;
    text_ = lines_ == Lines::Multi ? WithCrLfLineBreaks(text) : text;
    if (text_ != before && onChange) {
        onChange();
    }
}

std::string FakeTextBox::Shown() const {
    if (mask_.empty()) {
        return text_;
    }
    std::string shown;
    for (const char c : text_) {
        if (!IsContinuationByte(c)) {
            shown += mask_;
        }
        // The lead byte of a character beyond U+FFFF, which the toolkit keeps as two.
        if (static_cast<unsigned char>(c) >= 0xF0) {
            shown += mask_;
        }
    }
    return shown;
}

}  // namespace torvela
