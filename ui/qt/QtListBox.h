#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ListBox.h"

class QObject;

namespace torvela {

class ItemListModel;
class ItemListView;

// The item list on an ItemListView. Entries show their titles and keep their stored names byte
// for byte, so a file name that is not UTF-8 still names its own file.
//
// Added names wait until the list is next read (or the event loop runs) and then go in
// together, sorted once: a fill is the one way in.
class QtListBox : public ListBox {
  public:
    explicit QtListBox(ItemListView& view);
    ~QtListBox() override;
    QtListBox(const QtListBox&) = delete;
    QtListBox& operator=(const QtListBox&) = delete;

    void Clear() override;
    void AddItems(NameList texts) override;
    int ListCount() const override;
    StoredName List(int index) const override;
    int ListIndex() const override;
    void SetListIndex(int index) override;

  private:
    void FlushLater();
    void Flush() const;

    ItemListView& view_;
    ItemListModel& model_;
    // The names waiting.
    mutable NameList pending_;
    // Context of the posted flush, so that it never outlives this adapter.
    std::unique_ptr<QObject> flushContext_;
    bool flushQueued_ = false;
};

}  // namespace torvela
