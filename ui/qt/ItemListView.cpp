#include "ui/qt/ItemListView.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "ui/qt/ItemListModel.h"

namespace torvela {

ItemListView::ItemListView(QWidget* parent)
    : UniformListView(parent), model_(new ItemListModel(this)) {
    setModel(model_);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
}

int ItemListView::CurrentRow() const {
    return currentIndex().row();
}

void ItemListView::SetCurrentRow(int row) {
    // Goes past selectionCommand, straight to the selection model. Setting the row that is already
    // current raises no signal.
    selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
}

void ItemListView::Fill(NameList names) {
    const bool hadCurrent = currentIndex().isValid();
    model_->Fill(std::move(names), RowsInView());
    if (hadCurrent) {
        emit currentRowChanged(-1);
    }
}

// No row is lower than a line of the font; one more for a row cut off at the bottom.
std::size_t ItemListView::RowsInView() const {
    return static_cast<std::size_t>(std::max(1, height() / fontMetrics().height() + 1));
}

void ItemListView::paintEvent(QPaintEvent* event) {
    UniformListView::paintEvent(event);
    // What is shown is in place: the rest of the sort waits until this paint is on the screen.
    if (model_->Sorting() && !finishPosted_) {
        finishPosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                finishPosted_ = false;
                model_->FinishSort();
            },
            Qt::QueuedConnection);
    }
}

void ItemListView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        UniformListView::mousePressEvent(event);
    }
}

void ItemListView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        UniformListView::mouseReleaseEvent(event);
    }
}

void ItemListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        UniformListView::mouseDoubleClickEvent(event);
    }
}

// Only a command that selects an entry goes through; one that would clear, deselect or toggle
// leaves the selection as it is.
QItemSelectionModel::SelectionFlags ItemListView::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command =
        UniformListView::selectionCommand(index, event);
    if (!index.isValid() || !command.testFlag(QItemSelectionModel::Select) ||
        command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

}  // namespace torvela
