#include "ui/qt/ItemListWidget.h"

namespace torvela {

ItemListWidget::ItemListWidget(QWidget* parent) : QListWidget(parent) {}

// Only a command that selects an entry goes through; one that would clear, deselect or toggle
// leaves the selection as it is.
QItemSelectionModel::SelectionFlags ItemListWidget::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || !command.testFlag(QItemSelectionModel::Select) ||
        command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

}  // namespace torvela
