#include "ui/qt/QtListBox.h"

#include <utility>

#include "ui/qt/ItemListModel.h"
#include "ui/qt/ItemListView.h"

namespace torvela {

QtListBox::QtListBox(ItemListView& view) : view_(view), model_(view.Model()) {}

void QtListBox::Fill(NameList storedNames) {
    view_.Fill(std::move(storedNames));
}

int QtListBox::ListCount() const {
    return model_.Count();
}

StoredName QtListBox::List(int index) const {
    if (index < 0 || index >= model_.Count()) {
        return {};
    }
    return model_.Entry(index);
}

int QtListBox::ListIndex() const {
    return view_.CurrentRow();
}

void QtListBox::SetListIndex(int index) {
    // The entry selected is read at once: a row out of order must never be current.
    if (index >= 0 && index < model_.Count()) {
        static_cast<void>(model_.Entry(index));
    }
    view_.SetCurrentRow(index);
}

}  // namespace torvela
