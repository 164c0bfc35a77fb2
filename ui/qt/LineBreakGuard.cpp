#include "ui/qt/LineBreakGuard.h"

#include <QLineEdit>
#include <QStringView>
#include <algorithm>

namespace torvela {
namespace {

qsizetype CommonStart(QStringView a, QStringView b, qsizetype limit) {
    qsizetype length = 0;
    while (length < limit && a[length] == b[length]) {
        ++length;
    }
    return length;
}

qsizetype CommonEnd(QStringView a, QStringView b, qsizetype limit) {
    qsizetype length = 0;
    while (length < limit && a[a.size() - 1 - length] == b[b.size() - 1 - length]) {
        ++length;
    }
    return length;
}

struct Span {
    qsizetype start;
    qsizetype end;
};

// Where an edit that turned `before` into `after` put its text. An insertion leaves the cursor
// at its end, which places it even where the inserted text repeats its surroundings; only when
// the text after the cursor is not how `before` ended do the common start and end decide.
Span Inserted(QStringView before, QStringView after, qsizetype cursor) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype kept = after.size() - cursor;
    if (cursor < 0 || kept < 0 || kept > before.size() || !before.endsWith(after.last(kept))) {
        kept = CommonEnd(before, after, shorter);
    }
    return {CommonStart(before, after, shorter - kept), after.size() - kept};
}

}  // namespace

LineBreakGuard::LineBreakGuard(QLineEdit& box) : QValidator(&box), box_(box), last_(box.text()) {}

// A returned text that differs replaces the box's text, which starts its undo history afresh:
// undo works as before, only not back across a paste that was cut.
QValidator::State LineBreakGuard::validate(QString& text, int& cursor) const {
    // setText() clears the modified flag, and so does undoing every edit since: the text is then
    // the program's.
    if (box_.isModified()) {
        const Span inserted = Inserted(last_, text, cursor);
        const auto begin = text.cbegin() + inserted.start;
        const auto end = text.cbegin() + inserted.end;
        const auto lineBreak =
            std::find_if(begin, end, [](QChar c) { return c == u'\r' || c == u'\n'; });
        if (lineBreak != end) {
            const qsizetype cut = lineBreak - text.cbegin();
            text.remove(cut, inserted.end - cut);
            cursor = static_cast<int>(cut);
        }
    }
    last_ = text;
    return Acceptable;
}

}  // namespace torvela
