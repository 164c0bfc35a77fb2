#include "ui/qt/QtListBox.h"

#include <QObject>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "store/FileNames.h"
#include "store/Utf8.h"
#include "ui/TitleOrder.h"
#include "ui/qt/ItemListModel.h"
#include "ui/qt/ItemListView.h"

namespace torvela {
namespace {

// A name waiting to go in, as small as can be: the sort moves these. Entries go in the order of
// (key, shown, stored), which is EntryLess: the key orders the shown titles as TitleLess does up
// to its tie-break by the shown bytes.
struct Pending {
    std::uint64_t head;   // the key's first eight bytes, zero-padded: most comparisons end here
    std::uint32_t key;    // where the key's length and then the key lie in the keys
    std::uint32_t index;  // of the stored name among those waiting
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

// The sort keys of names end to end, each after its length, and the titles of the few names
// that are no UTF-8; every other name shows itself.
struct Keys {
    std::string bytes;
    std::vector<std::pair<std::uint32_t, std::string>> decoded;  // by name index, rising

    // The key at that place of keys, which are bytes.data().
    static std::string_view Key(const char* keys, std::uint32_t at) {
        std::uint32_t size = 0;
        std::memcpy(&size, keys + at, sizeof size);
        return {keys + at + sizeof size, size};
    }

    std::string_view Shown(const NameList& names, std::uint32_t index) const {
        const auto found =
            std::lower_bound(decoded.begin(), decoded.end(), index,
                             [](const auto& entry, std::uint32_t i) { return entry.first < i; });
        return found != decoded.end() && found->first == index ? std::string_view(found->second)
                                                               : names[index];
    }

    // The name's key, made in the one pass that also tells whether it is UTF-8.
    std::uint32_t Add(const NameList& names, std::uint32_t index) {
        const std::string_view stored = names[index];
        const auto at = static_cast<std::uint32_t>(bytes.size());
        auto size = static_cast<std::uint32_t>(stored.size());
        bytes.resize(at + sizeof size + size);
        if (!WriteSortKey(stored, bytes.data() + at + sizeof size)) {
            const std::string& shown = decoded.emplace_back(index, ShownTitle(stored)).second;
            bytes.resize(at + sizeof size);
            AppendSortKey(shown, bytes);
            size = static_cast<std::uint32_t>(bytes.size() - at - sizeof size);
        }
        std::memcpy(bytes.data() + at, &size, sizeof size);
        return at;
    }
};

// A type of its own rather than a function, so that the sort inlines every comparison.
struct PendingLess {
    const NameList& names;
    const Keys& keys;
    const char* bytes = keys.bytes.data();  // at hand: the sort reads it at every comparison

    bool operator()(const Pending& a, const Pending& b) const {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (const int order = Keys::Key(bytes, a.key).compare(Keys::Key(bytes, b.key));
            order != 0) {
            return order < 0;
        }
        return SameKeyLess(a.index, b.index);
    }

    // Titles that differ in case alone, or names that show alike: rare, and kept out of the
    // comparison above so that the sort still inlines it.
    [[gnu::noinline]] bool SameKeyLess(std::uint32_t a, std::uint32_t b) const {
        if (const int order = keys.Shown(names, a).compare(keys.Shown(names, b)); order != 0) {
            return order < 0;
        }
        return names[a] < names[b];
    }
};

}  // namespace

QtListBox::QtListBox(ItemListView& view)
    : view_(view), model_(view.Model()), flushContext_(new QObject) {}

QtListBox::~QtListBox() = default;

void QtListBox::Clear() {
    pending_.Clear();
    view_.Clear();
}

void QtListBox::AddItems(NameList texts) {
    Q_ASSERT(pending_.empty() && model_.Count() == 0);
    if (texts.empty()) {
        return;
    }
    FlushLater();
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

StoredName QtListBox::List(int index) const {
    Flush();
    if (index < 0 || index >= model_.Count()) {
        return {};
    }
    return model_.Entry(index);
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
    NameList names = std::exchange(pending_, {});
    const auto count = static_cast<std::uint32_t>(names.size());
    Keys keys;
    keys.bytes.reserve(names.Bytes() + count * sizeof(std::uint32_t));
    std::vector<Pending> titles;
    titles.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t at = keys.Add(names, i);
        titles.push_back({Head(Keys::Key(keys.bytes.data(), at)), at, i});
    }
    std::sort(titles.begin(), titles.end(), PendingLess{names, keys});
    // The emptied list takes the names in one go, one round of signals, and their order beside
    // them: the names themselves stay where they are.
    std::vector<std::uint32_t> order;
    order.reserve(titles.size());
    for (const Pending& title : titles) {
        order.push_back(title.index);
    }
    // Freed before the model takes the names: less memory at once.
    titles = {};
    keys = {};
    model_.Fill(std::move(names), std::move(order));
}

}  // namespace torvela
