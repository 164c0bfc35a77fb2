#pragma once

#include "ui/ListBox.h"

class QListWidget;

namespace torvela {

// The item list on a QListWidget. Entries keep their titles byte for byte, so a file name that
// is not valid UTF-8 still names its own file.
class QtListBox : public ListBox {
  public:
    explicit QtListBox(QListWidget& widget);

    void Clear() override;
    void AddItem(const std::string& text) override;
    int ListCount() const override;
    std::string List(int index) const override;
    int ListIndex() const override;
    void SetListIndex(int index) override;

  private:
    QListWidget& widget_;
};

}  // namespace torvela
