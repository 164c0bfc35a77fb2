#pragma once

#include "ui/ListBox.h"

namespace torvela {

class ItemListModel;
class ItemListView;

// The item list on an ItemListView. Entries show their titles and keep their stored names byte
// for byte, so a file name that is not UTF-8 still names its own file.
class QtListBox : public ListBox {
  public:
    explicit QtListBox(ItemListView& view);

    void Fill(NameList storedNames) override;
    int ListCount() const override;
    StoredName List(int index) const override;
    int ListIndex() const override;
    void SetListIndex(int index) override;

  private:
    ItemListView& view_;
    ItemListModel& model_;
};

}  // namespace torvela
