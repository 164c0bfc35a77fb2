#pragma once

#include <cstddef>

#include "store/NameList.h"
#include "ui/qt/UniformListView.h"

namespace torvela {

class ItemListModel;

// The item list, on a model of its own (ui/qt/ItemListModel.h). Every command acts on the current
// entry, so the list keeps it selected: a click below the last entry, or ctrl with a click or
// the space bar on the selected entry, would otherwise take the highlight off an entry that stays
// current.
class ItemListView : public UniformListView {
    Q_OBJECT

  public:
    explicit ItemListView(QWidget* parent = nullptr);

    ItemListModel& Model() const { return *model_; }

    // -1 when no entry is current.
    int CurrentRow() const;
    // Makes the entry current and the only one selected; -1 leaves none.
    void SetCurrentRow(int row);
    // Every entry replaced by one for each name; the end of a current entry is reported as the
    // change to row -1. Only the rows shown first are sorted before the next paint, and the rest
    // right after it.
    void Fill(NameList names);
    // At least as many rows as the view shows at once: those a fill sorts first.
    std::size_t RowsInView() const;

  signals:
    // Whenever the current entry changes, -1 when none is current.
    void currentRowChanged(int row);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Only the left button selects or opens, as in the platform's list box: a right or middle
    // click that showed its entry would throw away the edits in the boxes.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

  private:
    ItemListModel* model_;
    bool finishPosted_ = false;
};

}  // namespace torvela
