#include "ui/qt/QtPlainTextBox.h"

#include <QPlainTextEdit>
#include <QTextCursor>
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

void QtPlainTextBox::SetFocus() {
    widget_.setFocus(Qt::OtherFocusReason);
}

void QtPlainTextBox::Select(std::size_t start, std::size_t length) {
    // Positions in the document, where each CR LF of Text() is one character.
    const std::string text = Text();
    const auto position = [&](std::size_t end) {
        QString piece = QString::fromUtf8(text.data(), static_cast<qsizetype>(end));
        piece.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return static_cast<int>(piece.size());
    };
    QTextCursor cursor(widget_.document());
    cursor.setPosition(position(start));
    cursor.setPosition(position(start + length), QTextCursor::KeepAnchor);
    widget_.setTextCursor(cursor);
}

}  // namespace torvela
