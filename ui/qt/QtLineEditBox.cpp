#include "ui/qt/QtLineEditBox.h"

#include <QLineEdit>
#include <limits>

#include "ui/qt/LineBreakGuard.h"

namespace torvela {

QtLineEditBox::QtLineEditBox(QLineEdit& widget) : widget_(widget) {
    // QLineEdit cuts text at 32767 characters by default; a stored field has no such limit.
    widget_.setMaxLength(std::numeric_limits<int>::max());
    widget_.setValidator(new LineBreakGuard(widget_));
}

std::string QtLineEditBox::Text() const {
    return widget_.text().toStdString();
}

void QtLineEditBox::SetText(const std::string& text) {
    widget_.setText(QString::fromStdString(text));
    // Show the start of a text wider than the box, as a freshly filled text box does.
    widget_.setCursorPosition(0);
}

std::string QtLineEditBox::PasswordChar() const {
    return mask_;
}

void QtLineEditBox::SetPasswordChar(const std::string& mask) {
    if (mask == mask_) {
        return;
    }
    mask_ = mask;
    if (mask_.empty()) {
        widget_.setEchoMode(QLineEdit::Normal);
        return;
    }
    // The style sheet only matters while the box is masked, and restyling is slow: it is set
    // once per character, not at every selection display.
    if (mask_ != styledMask_) {
        const char32_t code = QString::fromStdString(mask_).toUcs4().value(0);
        widget_.setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                  .arg(static_cast<unsigned>(code)));
        styledMask_ = mask_;
    }
    widget_.setEchoMode(QLineEdit::Password);
}

void QtLineEditBox::SetFocus() {
    widget_.setFocus(Qt::OtherFocusReason);
}

void QtLineEditBox::Select(std::size_t start, std::size_t length) {
    const std::string text = Text();
    const auto begin = QString::fromUtf8(text.data(), static_cast<qsizetype>(start)).size();
    const auto size = QString::fromUtf8(text.data() + start, static_cast<qsizetype>(length)).size();
    widget_.setSelection(static_cast<int>(begin), static_cast<int>(size));
}

}  // namespace torvela
