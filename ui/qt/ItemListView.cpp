/*
 * Shows the item model and reports the current row through one signal, with -1 for none. Ordinary
 * changes come from the selection model; Clear raises the signal itself, because a model reset
 * drops the current entry without reporting it. The mouse handlers let only the left button
 * through, and selectionCommand turns away what would undo a selection.
 */
#include "ui/qt/ItemListView.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

#include "ui/qt/ItemListModel.h"

namespace torvela {

ItemListView::ItemListView(QWidget* parent) : QListView(parent), model_(new ItemListModel(this)) {
    setModel(model_);
    // Must follow setModel, which creates the selection model connected here.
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

void ItemListView::Clear() {
    // Read before the reset, which makes the current index invalid.
    const bool hadCurrent = currentIndex().isValid();
    model_->Clear();
    if (hadCurrent) {
        emit currentRowChanged(-1);
    }
}

void ItemListView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QListView::mousePressEvent(event);
    }
}

void ItemListView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QListView::mouseReleaseEvent(event);
    }
}

void ItemListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QListView::mouseDoubleClickEvent(event);
    }
}

// Only a command that selects an entry goes through; one that would clear, deselect or toggle
// leaves the selection as it is.
QItemSelectionModel::SelectionFlags ItemListView::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    // Ctrl+click on the selected entry asks for Deselect, so it becomes NoUpdate.
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid() || !command.testFlag(QItemSelectionModel::Select) ||
        command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

}  // namespace torvela
