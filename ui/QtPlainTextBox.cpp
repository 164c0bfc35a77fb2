#include "ui/QtPlainTextBox.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace torvela {

QtPlainTextBox::QtPlainTextBox(QPlainTextEdit& widget) : widget_(widget) {}

std::string QtPlainTextBox::Text() const {
    // The raw text keeps non-breaking spaces, which toPlainText() turns into blanks. Blocks are
    // separated by U+2029, and Shift+Enter puts U+2028 inside one.
    QString text = widget_.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text.toStdString();
}

void QtPlainTextBox::SetText(const std::string& text) {
    // Emptying an empty box would still rebuild its layout, at every selection display.
    if (text.empty() && widget_.document()->isEmpty()) {
        return;
    }
    widget_.setPlainText(QString::fromStdString(text));
}

}  // namespace torvela
