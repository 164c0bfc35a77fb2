#include "ui/QtListBox.h"

#include <QListWidget>
#include <QListWidgetItem>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdint>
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

// Whether the label of a shown title gives its bytes back. Shown titles are UTF-8, which
// QString::fromUtf8 keeps but for a byte-order mark at the start: that it drops.
bool LabelKeepsBytes(std::string_view shown) {
    return !shown.starts_with("\xEF\xBB\xBF");
}

// A name waiting to go in. Entries go in the order of (key, shown, stored), which is EntryLess:
// the key orders the shown titles as TitleLess does up to its tie-break by the shown bytes.
struct Pending {
    std::uint64_t head;  // the key's first eight bytes, zero-padded: most comparisons end here
    std::string_view key;
    std::string_view shown;  // points into stored itself unless the name is no UTF-8
    std::string_view stored;

    // Whether the label alone gives the stored name back, so that it needs no raw title.
    bool LabelIsName() const { return shown.data() == stored.data() && LabelKeepsBytes(shown); }
};

// Padding with the lowest byte keeps the order: a key less than another never has a greater
// head.
std::uint64_t Head(std::string_view key) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < sizeof head; ++i) {
        head = head << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0U);
    }
    return head;
}

// A type of its own rather than a function, so that the sort inlines every comparison.
struct PendingLess {
    bool operator()(const Pending& a, const Pending& b) const {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (const int order = a.key.compare(b.key); order != 0) {
            return order < 0;
        }
        if (const int order = a.shown.compare(b.shown); order != 0) {
            return order < 0;
        }
        return a.stored < b.stored;
    }
};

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
    // keeps in place as it grows. The keys go end to end into one buffer, viewed once it is full.
    std::deque<std::string> decoded;
    std::string keys;
    keys.reserve(bytes.size());
    std::vector<std::size_t> keyEnds;
    keyEnds.reserve(ends.size());
    std::vector<Pending> titles;
    titles.reserve(ends.size());
    std::size_t begin = 0;
    for (const std::size_t end : ends) {
        const std::string_view stored = std::string_view(bytes).substr(begin, end - begin);
        const std::string_view shown =
            IsUtf8(stored) ? stored : decoded.emplace_back(ShownTitle(stored));
        AppendSortKey(shown, keys);
        keyEnds.push_back(keys.size());
        titles.push_back({0, {}, shown, stored});
        begin = end;
    }
    std::size_t keyBegin = 0;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        titles[i].key = std::string_view(keys).substr(keyBegin, keyEnds[i] - keyBegin);
        titles[i].head = Head(titles[i].key);
        keyBegin = keyEnds[i];
    }
    std::sort(titles.begin(), titles.end(), PendingLess());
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
        if (!titles[row].LabelIsName()) {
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
        const std::string other = TitleAt(widget_, middle);
        if (EntryLess(shown, stored, ShownTitle(other), other)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    auto* item = new QListWidgetItem(Label(shown));
    if (shown != stored || !LabelKeepsBytes(shown)) {
        item->setData(kRawTitleRole, RawTitle(stored));
    }
    widget_.insertItem(low, item);
}

}  // namespace torvela
