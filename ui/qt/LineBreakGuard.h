#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace torvela {

// Keeps the user's line breaks out of a single-line box: text pasted, dropped or committed by an
// input method goes in up to its first CR or LF, as single-line boxes on the desktop take it.
// Text the program sets stays as it is, a line feed of a file written elsewhere included.
//
// A validator, because the line edit hands it every change before it shows or reports it,
// whatever brought the change: keys, either clipboard, a drop, the input method, undo. Catching
// each of those on its way in would copy the line edit's own handling of them.
class LineBreakGuard : public QValidator {
    Q_OBJECT

  public:
    // Owned by the box; set it as the box's validator.
    explicit LineBreakGuard(QLineEdit& box);

    State validate(QString& text, int& cursor) const override;

  private:
    const QLineEdit& box_;
    // The text as the last change left it, to tell what the next one inserted.
    mutable QString last_;
};

}  // namespace torvela
