#include "ui/QtListBox.h"

#include <QListWidget>
#include <QListWidgetItem>

#include "ui/TitleOrder.h"

namespace torvela {
namespace {

class TitleItem : public QListWidgetItem {
  public:
    explicit TitleItem(const std::string& title)
        : QListWidgetItem(QString::fromStdString(title)), title_(title) {}

    const std::string& Title() const { return title_; }

    bool operator<(const QListWidgetItem& other) const override {
        return TitleLess(title_, static_cast<const TitleItem&>(other).title_);
    }

  private:
    std::string title_;
};

const TitleItem& At(const QListWidget& widget, int row) {
    return static_cast<const TitleItem&>(*widget.item(row));
}

}  // namespace

QtListBox::QtListBox(QListWidget& widget) : widget_(widget) {}

void QtListBox::Clear() {
    widget_.clear();
}

void QtListBox::AddItem(const std::string& text) {
    // After the last entry not greater than the new one, as a sorted list box places it.
    int low = 0;
    int high = widget_.count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (TitleLess(text, At(widget_, middle).Title())) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    widget_.insertItem(low, new TitleItem(text));
}

int QtListBox::ListCount() const {
    return widget_.count();
}

std::string QtListBox::List(int index) const {
    if (index < 0 || index >= widget_.count()) {
        return {};
    }
    return At(widget_, index).Title();
}

int QtListBox::ListIndex() const {
    return widget_.currentRow();
}

void QtListBox::SetListIndex(int index) {
    widget_.setCurrentRow(index);
}

}  // namespace torvela
