#include "tests/fakes/FakeTextBox.h"

namespace torvela {

std::string FakeTextBox::Shown() const {
    if (mask_.empty()) {
        return text_;
    }
    std::string shown;
    for (const char c : text_) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            shown += mask_;
        }
    }
    return shown;
}

}  // namespace torvela
