#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ListBox.h"

class QListWidget;
class QObject;

namespace torvela {

// The item list on a QListWidget. Entries show their titles and keep their stored names byte for
// byte, so a file name that is not UTF-8 still names its own file.
//
// Added titles wait until the list is next read (or the event loop runs) and then go in
// together: inserting a whole folder one row at a time would cost a shift of every row below
// and a round of model signals per title.
class QtListBox : public ListBox {
  public:
    explicit QtListBox(QListWidget& widget);
    ~QtListBox() override;
    QtListBox(const QtListBox&) = delete;
    QtListBox& operator=(const QtListBox&) = delete;

    void Clear() override;
    void AddItem(const std::string& text) override;
    int ListCount() const override;
    std::string List(int index) const override;
    int ListIndex() const override;
    void SetListIndex(int index) override;

  private:
    void Flush() const;
    void InsertSorted(const std::string& stored) const;

    QListWidget& widget_;
    // The titles waiting, end to end in one buffer: sorting them then stays within the cache.
    mutable std::string pendingBytes_;
    mutable std::vector<std::size_t> pendingEnds_;
    // Context of the posted flush, so that it never outlives this adapter.
    std::unique_ptr<QObject> flushContext_;
};

}  // namespace torvela
