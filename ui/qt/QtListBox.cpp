#include "ui/qt/QtListBox.h"

#include <QObject>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>

#include "store/FileNames.h"
#include "store/Utf8.h"
#include "ui/TitleOrder.h"
#include "ui/qt/ItemListModel.h"
#include "ui/qt/ItemListView.h"

namespace torvela {
namespace {

// A name waiting to go in. Entries go in the order of (key, shown, stored), which is EntryLess:
// the key orders the shown titles as TitleLess does up to its tie-break by the shown bytes.
struct Pending {
    std::uint64_t head;  // the key's first eight bytes, zero-padded: most comparisons end here
    std::string_view key;
    std::string_view shown;  // points into the stored name itself unless that is no UTF-8
    std::uint32_t index;     // of the stored name among those waiting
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
    const std::vector<std::string>& names;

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
        return names[a.index] < names[b.index];
    }
};

}  // namespace

QtListBox::QtListBox(ItemListView& view)
    : view_(view), model_(view.Model()), flushContext_(new QObject) {}

QtListBox::~QtListBox() = default;

void QtListBox::Clear() {
    pending_.clear();
    pendingBytes_ = 0;
    view_.Clear();
}

void QtListBox::AddItem(std::string text) {
    if (pending_.empty()) {
        FlushLater();
    }
    pendingBytes_ += text.size();
    pending_.push_back(std::move(text));
}

void QtListBox::AddItems(std::vector<std::string> texts) {
    if (!pending_.empty() || texts.empty()) {
        ListBox::AddItems(std::move(texts));
        return;
    }
    FlushLater();
    for (const std::string& text : texts) {
        pendingBytes_ += text.size();
    }
    pending_ = std::move(texts);
}

// Whatever comes next, the widget must not stay behind once control is back in the loop. One
// flush waiting is enough: posting wakes the event loop, a system call at every fill.
void QtListBox::FlushLater() {
    if (flushQueued_) {
        return;
    }
    flushQueued_ = true;
    QMetaObject::invokeMethod(
        flushContext_.get(),
        [this] {
            flushQueued_ = false;
            Flush();
        },
        Qt::QueuedConnection);
}

int QtListBox::ListCount() const {
    Flush();
    return model_.Count();
}

std::string QtListBox::List(int index) const {
    Flush();
    if (index < 0 || index >= model_.Count()) {
        return {};
    }
    return model_.StoredName(index);
}

int QtListBox::ListIndex() const {
    Flush();
    return view_.CurrentRow();
}

void QtListBox::SetListIndex(int index) {
    Flush();
    view_.SetCurrentRow(index);
}

void QtListBox::Flush() const {
    if (pending_.empty()) {
        return;
    }
    // Taken out first: the widget's signals may lead back here.
    std::vector<std::string> names = std::exchange(pending_, {});
    const std::size_t bytes = std::exchange(pendingBytes_, 0);
    // Names that are no UTF-8 show decoded; only they need text of their own, which a deque
    // keeps in place as it grows. The keys go end to end into one buffer, viewed once it is full.
    std::deque<std::string> decoded;
    std::string keys;
    keys.reserve(bytes);
    std::vector<std::size_t> keyEnds;
    keyEnds.reserve(names.size());
    std::vector<Pending> titles;
    titles.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view stored = names[i];
        const std::string_view shown =
            IsUtf8(stored) ? stored : decoded.emplace_back(ShownTitle(stored));
        AppendSortKey(shown, keys);
        keyEnds.push_back(keys.size());
        titles.push_back({0, {}, shown, static_cast<std::uint32_t>(i)});
    }
    std::size_t keyBegin = 0;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        titles[i].key = std::string_view(keys).substr(keyBegin, keyEnds[i] - keyBegin);
        titles[i].head = Head(titles[i].key);
        keyBegin = keyEnds[i];
    }
    std::sort(titles.begin(), titles.end(), PendingLess{names});
    if (model_.Count() > 0) {
        // Only a caller that adds between reads gets here; each title goes to its own place.
        for (const Pending& title : titles) {
            InsertSorted(std::move(names[title.index]));
        }
        return;
    }
    // An empty list takes the names in one go, one round of signals, and their order beside
    // them: the names themselves stay where they are.
    std::vector<std::uint32_t> order;
    order.reserve(titles.size());
    for (const Pending& title : titles) {
        order.push_back(title.index);
    }
    model_.Fill(std::move(names), std::move(order));
}

void QtListBox::InsertSorted(std::string stored) const {
    const std::string shown = ShownTitle(stored);
    // After the last entry not greater than the new one, as a sorted list box places it.
    int low = 0;
    int high = model_.Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const std::string& other = model_.StoredName(middle);
        if (EntryLess(shown, stored, ShownTitle(other), other)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    model_.Insert(low, std::move(stored));
}

}  // namespace torvela
