#include "ui/qt/QtListBox.h"

#include <QListWidget>
#include <QListWidgetItem>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <deque>
#include <string_view>
#include <utility>

#include "store/FileNames.h"
#include "store/Utf8.h"
#include "ui/TitleOrder.h"

namespace torvela {
namespace {

// Set only on entries whose stored name is not the title they show.
constexpr int kRawTitleRole = Qt::UserRole;

QString Label(std::string_view shown) {
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

QByteArray RawTitle(std::string_view title) {
    return QByteArray(title.data(), static_cast<qsizetype>(title.size()));
}

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// TitleLess on what follows the longest common start that ends on a character boundary in both
// titles: that start folds alike, so the order and its tie-break by bytes are decided after it.
// Titles of one folder share long starts, and each comparison no longer decodes them afresh.
// A byte that is no UTF-8 continuation byte always begins a character.
bool SortsBefore(std::string_view a, std::string_view b) {
    std::size_t same = static_cast<std::size_t>(
        std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    while (same > 0 && ((same < a.size() && IsContinuationByte(a[same])) ||
                        (same < b.size() && IsContinuationByte(b[same])))) {
        --same;
    }
    return TitleLess(a.substr(same), b.substr(same));
}

// A name waiting to go in: shown points into stored itself unless the name is no UTF-8.
struct Pending {
    std::string_view stored;
    std::string_view shown;

    bool ShowsItself() const { return shown.data() == stored.data(); }
};

// EntryLess, with the common case (both names show themselves) one comparison of their bytes.
bool PendingLess(const Pending& a, const Pending& b) {
    if (a.ShowsItself() && b.ShowsItself()) {
        return SortsBefore(a.stored, b.stored);
    }
    if (SortsBefore(a.shown, b.shown)) {
        return true;
    }
    if (SortsBefore(b.shown, a.shown)) {
        return false;
    }
    return a.stored < b.stored;
}

std::string TitleAt(const QListWidget& widget, int row) {
    const QListWidgetItem* item = widget.item(row);
    const QVariant raw = item->data(kRawTitleRole);
    return raw.isValid() ? raw.toByteArray().toStdString() : item->text().toStdString();
}

}  // namespace

QtListBox::QtListBox(QListWidget& widget) : widget_(widget), flushContext_(new QObject) {}

QtListBox::~QtListBox() = default;

void QtListBox::Clear() {
    pendingBytes_.clear();
    pendingEnds_.clear();
    widget_.clear();
}

void QtListBox::AddItem(const std::string& text) {
    if (pendingEnds_.empty()) {
        // Whatever comes next, the widget must not stay behind once control is back in the loop.
        QMetaObject::invokeMethod(
            flushContext_.get(), [this] { Flush(); }, Qt::QueuedConnection);
    }
    pendingBytes_ += text;
    pendingEnds_.push_back(pendingBytes_.size());
}

int QtListBox::ListCount() const {
    Flush();
    return widget_.count();
}

std::string QtListBox::List(int index) const {
    Flush();
    if (index < 0 || index >= widget_.count()) {
        return {};
    }
    return TitleAt(widget_, index);
}

int QtListBox::ListIndex() const {
    Flush();
    return widget_.currentRow();
}

void QtListBox::SetListIndex(int index) {
    Flush();
    widget_.setCurrentRow(index);
}

void QtListBox::Flush() const {
    if (pendingEnds_.empty()) {
        return;
    }
    // Taken out first: the widget's signals may lead back here.
    const std::string bytes = std::exchange(pendingBytes_, {});
    const std::vector<std::size_t> ends = std::exchange(pendingEnds_, {});
    // Names that are no UTF-8 show decoded; only they need text of their own, which a deque
    // keeps in place as it grows.
    std::deque<std::string> decoded;
    std::vector<Pending> titles;
    titles.reserve(ends.size());
    std::size_t begin = 0;
    for (const std::size_t end : ends) {
        const std::string_view stored = std::string_view(bytes).substr(begin, end - begin);
        titles.push_back(
            {stored, IsUtf8(stored) ? stored : decoded.emplace_back(ShownTitle(stored))});
        begin = end;
    }
    std::sort(titles.begin(), titles.end(), PendingLess);
    if (widget_.count() > 0) {
        // Only a caller that adds between reads gets here; each title goes to its own place.
        for (const Pending& title : titles) {
            InsertSorted(std::string(title.stored));
        }
        return;
    }
    // An empty list takes the sorted titles in one insertion: one shift, one round of signals.
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(titles.size()));
    for (const Pending& title : titles) {
        labels.append(Label(title.shown));
    }
    widget_.insertItems(0, labels);
    for (std::size_t row = 0; row < titles.size(); ++row) {
        if (!titles[row].ShowsItself()) {
            widget_.item(static_cast<int>(row))
                ->setData(kRawTitleRole, RawTitle(titles[row].stored));
        }
    }
}

void QtListBox::InsertSorted(const std::string& stored) const {
    const std::string shown = ShownTitle(stored);
    // After the last entry not greater than the new one, as a sorted list box places it.
    int low = 0;
    int high = widget_.count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (EntryLess(shown, stored, widget_.item(middle)->text().toStdString(),
                      TitleAt(widget_, middle))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    auto* item = new QListWidgetItem(Label(shown));
    if (shown != stored) {
        item->setData(kRawTitleRole, RawTitle(stored));
    }
    widget_.insertItem(low, item);
}

}  // namespace torvela
