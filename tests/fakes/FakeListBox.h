#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/ListBox.h"

namespace torvela {

// Keeps entries (stored names) in entry order and raises its click synchronously when the
// selection changes, as the Qt list does.
class FakeListBox : public ListBox {
  public:
    std::function<void()> onClick;

    void Fill(NameList names) override;
    int ListCount() const override { return static_cast<int>(entries_.size()); }
    StoredName List(int index) const override;
    int ListIndex() const override { return index_; }
    void SetListIndex(int index) override;

    // The stored names' bytes, in entry order.
    std::vector<std::string> Entries() const;

  private:
    std::vector<StoredName> entries_;
    int index_ = -1;
};

}  // namespace torvela
