#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <vector>

namespace torvela {

// A QListView in list mode whose rows are all of one size, the last row's, as with
// setUniformItemSizes: it finds a row's place by arithmetic instead of laying out every row
// first, so that what it lays out, asks the model for and paints is only what it shows, however
// many rows there are. Top to bottom, left to right, without spacing, grid, wrapping, hidden rows
// or a scroll bar turned off for good: in all else it behaves as QListView does, pixel for pixel
// (UniformListViewTest holds it to QListView itself).
class UniformListView : public QListView {
    Q_OBJECT

  public:
    explicit UniformListView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    void reset() override;

  protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

  private:
    int Rows() const;
    // The size of every row, that of the last one; empty without rows.
    QSize RowSize() const;
    // Every row's height, and the widest row's width: the last one's.
    QSize ContentsSize() const;
    // Where the row lies before scrolling.
    QRect RowRect(int row) const;
    // The rows that meet the area, given before scrolling, top to bottom.
    std::vector<int> RowsIn(const QRect& area) const;
    // The row of the candidates nearest to the target, -1 for none.
    int Closest(const QRect& target, const std::vector<int>& rows) const;
    QModelIndex Index(int row) const;
    void LayOutNow() const;

    mutable QSize rowSize_;  // invalid until asked for after a reset
    QPersistentModelIndex hover_;
    // A press scrolls its row into view a moment later, unless the user scrolled before.
    bool scrolledSincePress_ = false;
    bool inTimer_ = false;
};

}  // namespace torvela
