#pragma once

#include <QListWidget>

namespace torvela {

// The item list. Every command acts on the current entry, so the list keeps it selected: a click
// below the last entry, or ctrl with a click or the space bar on the selected entry, would
// otherwise take the highlight off an entry that stays current.
class ItemListWidget : public QListWidget {
    Q_OBJECT

  public:
    explicit ItemListWidget(QWidget* parent = nullptr);

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;
};

}  // namespace torvela
