/*
 * Works out row positions by arithmetic from one measured row size, so no geometry is stored per
 * row. Painting, hit-testing and selecting add horizontalOffset() and verticalOffset() to reach
 * contents coordinates, find their rows with RowsIn(), and visualRect() leads back to the
 * viewport. The measured size is shared state: doItemsLayout() and reset() drop it, and the next
 * RowSize() measures again. A press, a scroll and a timer share two flags by which scrollTo()
 * drops a late scroll. Several overrides call QAbstractItemView directly, passing over QListView's
 * own geometry.
 */
#include "ui/qt/UniformListView.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QStylePainter>
#include <algorithm>
#include <climits>

// Each function does what QListView's does in list mode, top to bottom, with rows of one size:
// a row's top is its number times the row height, and a row scrolled to is that number.
namespace torvela {

UniformListView::UniformListView(QWidget* parent) : QListView(parent) {
    setUniformItemSizes(true);
}

// Zero without a model or columns, so a count above zero also tells callers that there is a model.
int UniformListView::Rows() const {
    if (model() == nullptr || model()->columnCount(rootIndex()) <= 0) {
        return 0;
    }
    return model()->rowCount(rootIndex());
}

// A negative row gives an invalid index before the model is touched.
QModelIndex UniformListView::Index(int row) const {
    return row < 0 ? QModelIndex() : model()->index(row, modelColumn(), rootIndex());
}

QSize UniformListView::RowSize() const {
    // Measured once and cached, by asking the delegate about a single row however long the list
    // is. An empty list leaves the cache invalid, so rows that arrive later are still measured.
    if (!rowSize_.isValid() && Rows() > 0) {
        // The last row is probably the widest, as QListView assumes.
        const QModelIndex last = Index(Rows() - 1);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        rowSize_ = itemDelegateForIndex(last)->sizeHint(option, last);
    }
    return rowSize_;
}

QSize UniformListView::ContentsSize() const {
    const QSize row = RowSize();
    return Rows() > 0 ? QSize(row.width(), Rows() * row.height()) : QSize();
}

// In contents coordinates, before any scrolling. A row outside the list gives a null rectangle.
QRect UniformListView::RowRect(int row) const {
    if (row < 0 || row >= Rows()) {
        return {};
    }
    const QSize size = RowSize();
    // As wide as the viewport, never narrower than the row.
    return QRect(0, row * size.height(), std::max(size.width(), viewport()->width()),
                 size.height());
}

std::vector<int> UniformListView::RowsIn(const QRect& area) const {
    std::vector<int> rows;
    const int count = Rows();
    const int height = RowSize().height();
    // Only the left edge is tested sideways, and an area that starts exactly at the end of the
    // contents still yields the last row: callers that need an exact hit check the rectangle too,
    // as indexAt() does.
    if (count == 0 || height <= 0 || area.right() < 0 || count * height < area.top()) {
        return rows;
    }
    // With 5 rows of 20 pixels, an area from 30 to 54 starts at row 30 / 20 = 1 and ends before
    // row 3, whose top is 60: rows 1 and 2.
    for (int row = area.top() < 0 ? 0 : std::min(area.top() / height, count - 1);
         row < count && row * height <= area.bottom(); ++row) {
        rows.push_back(row);
    }
    return rows;
}

int UniformListView::Closest(const QRect& target, const std::vector<int>& rows) const {
    int shortest = INT_MAX;
    int closest = -1;
    for (const int row : rows) {
        const QRect rect = RowRect(row);
        int distance = 0;
        // Where the two overlap sideways, only the vertical distance between centres counts. Rows
        // share one width and left edge, so this is the usual case when moveCursor() passes a
        // row's own rectangle.
        if ((target.center().x() >= rect.x() && target.center().x() < rect.right()) ||
            (rect.center().x() >= target.x() && rect.center().x() < target.right())) {
            distance = std::abs(rect.center().y() - target.center().y());
        } else if ((target.center().y() >= rect.y() && target.center().y() < rect.bottom()) ||
                   (rect.center().y() >= target.y() && rect.center().y() < target.bottom())) {
            distance = std::abs(rect.center().x() - target.center().x());
        } else {
            distance = (rect.center() - target.center()).manhattanLength();
        }
        // On a tie the earlier row stays, and an empty list of rows gives -1.
        if (distance < shortest) {
            shortest = distance;
            closest = row;
        }
    }
    return closest;
}

// The cast lets const lookups run a layout that is still pending. Without it they would answer
// from an old row size and old scroll bar ranges.
void UniformListView::LayOutNow() const {
    const_cast<UniformListView*>(this)->executeDelayedItemsLayout();
}

QRect UniformListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()) {
        return {};
    }
    // Must come before RowRect(): a pending layout drops the cached row size and may move the
    // scroll bars that the offsets are read from.
    LayOutNow();
    QRect rect = RowRect(index.row());
    if (!rect.isValid()) {
        return rect;
    }
    rect.setLeft(0);
    rect.setWidth(std::max(rect.width(), std::max(ContentsSize().width(), viewport()->width())));
    return rect.translated(-horizontalOffset(), -verticalOffset());
}

QModelIndex UniformListView::indexAt(const QPoint& point) const {
    LayOutNow();
    const std::vector<int> rows =
        RowsIn(QRect(point.x() + horizontalOffset(), point.y() + verticalOffset(), 1, 1));
    const QModelIndex index = rows.empty() ? QModelIndex() : Index(rows.back());
    // RowsIn() can name a row that the point only borders on, so the row's own rectangle has the
    // last word.
    return index.isValid() && visualRect(index).contains(point) ? index : QModelIndex();
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.parent() != rootIndex() || index.column() != modelColumn() ||
        (inTimer_ && scrolledSincePress_)) {
        return;
    }
    // In viewport coordinates, so a negative top lies above what is shown. The call also brings
    // the scroll bar ranges up to date before they are used below.
    const QRect rect = visualRect(index);
    if (!rect.isValid()) {
        return;
    }
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    // A row taller than the viewport can be both above and below; above is tested first, so its
    // top is shown.
    const bool above = hint == EnsureVisible && rect.top() < area.top();
    const bool below = hint == EnsureVisible && rect.bottom() > area.bottom();
    QScrollBar& bar = *verticalScrollBar();
    if (verticalScrollMode() != ScrollPerItem) {
        int value = bar.value();
        if (hint == PositionAtTop || above) {
            value += rect.top();
        } else if (hint == PositionAtBottom || below) {
            // A row from 110 to 129 in a viewport of 100 scrolls by 129 - 100 + 1 = 30 and ends on
            // the last pixel line. The minimum keeps the top in view when the row is taller than
            // the viewport.
            value += std::min(rect.top(), rect.bottom() - area.height() + 1);
        } else if (hint == PositionAtCenter) {
            value += rect.top() - ((area.height() - rect.height()) / 2);
        }
        bar.setValue(value);
        return;
    }
    const int row = index.row();
    const int value = std::clamp(bar.value(), 0, Rows());
    hint = above ? PositionAtTop : below ? PositionAtBottom : hint;
    // The rows that fit with this one at the bottom, this one among them.
    int top = row;
    // For row 10, 20 pixels high in a viewport of 100, top stops at 6 and fitting is 5. The bar
    // then goes to 10 for the top, 6 for the bottom and 10 - 5 / 2 = 8 for the centre.
    while (top > 0 && (row - (top - 1)) * rect.height() + rect.height() <= area.height()) {
        --top;
    }
    const int fitting = row - top + 1;
    switch (hint) {
        case PositionAtTop:
            bar.setValue(row);
            break;
        case PositionAtBottom:
            bar.setValue(row - fitting + 1);
            break;
        case PositionAtCenter:
            bar.setValue(row - fitting / 2);
            break;
        case EnsureVisible:
            // Reached when the row is only too wide for the viewport: the vertical position stays.
            bar.setValue(value);
            break;
    }
}

void UniformListView::doItemsLayout() {
    // Showing a scroll bar resizes the viewport: that must not start another layout.
    const State old = state();
    setState(ExpandingState);
    // The font, the style or the data may have changed, so the row is measured afresh.
    rowSize_ = QSize();
    // The viewport's size first, as QListView's layout makes it.
    setViewportMargins(viewportMargins());
    QAbstractItemView::doItemsLayout();
    setState(old);
}

// Both members describe the old contents, and would otherwise outlive a change of model.
void UniformListView::reset() {
    rowSize_ = QSize();
    hover_ = QPersistentModelIndex();
    QListView::reset();
}

bool UniformListView::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            // Noted for paintEvent(), which marks this row as under the mouse, and before
            // QListView handles the same event.
            hover_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
            break;
        case QEvent::HoverLeave:
            hover_ = QPersistentModelIndex();
            break;
        default:
            break;
    }
    return QListView::viewportEvent(event);
}

void UniformListView::paintEvent(QPaintEvent* event) {
    if (itemDelegate() == nullptr) {
        return;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter painter(viewport());
    // Only rows that touch the area to repaint are drawn, so the cost follows the viewport and not
    // the length of the list.
    const std::vector<int> rows =
        RowsIn(event->rect().translated(horizontalOffset(), verticalOffset()));
    const QModelIndex current = currentIndex();
    const QItemSelectionModel* selections = selectionModel();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const int maxWidth = std::max(viewport()->width(), ContentsSize().width());
    for (const int row : rows) {
        const QModelIndex index = Index(row);
        option.rect = visualRect(index);
        option.rect.setWidth(std::min(maxWidth, option.rect.width()));
        // One option serves all rows, so each starts from the view's own state; flags of the row
        // before would otherwise carry over.
        option.state = state;
        if (selections != nullptr && selections->isSelected(index)) {
            option.state |= QStyle::State_Selected;
        }
        if (enabled) {
            const bool itemEnabled = (model()->flags(index) & Qt::ItemIsEnabled) != 0;
            if (!itemEnabled) {
                option.state &= ~QStyle::State_Enabled;
            }
            option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal
                                                            : QPalette::Disabled);
        }
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState) {
                option.state |= QStyle::State_Editing;
            }
        }
        option.state.setFlag(QStyle::State_MouseOver, index == hover_);
        if (alternatingRowColors()) {
            option.features.setFlag(QStyleOptionViewItem::Alternate, (row & 1) != 0);
            const QStyle::State kept = option.state;
            // The stripe is drawn as for an unselected row, then the state is put back, so the
            // delegate still learns of the selection.
            option.state &= ~QStyle::State_Selected;
            painter.drawPrimitive(QStyle::PE_PanelItemViewRow, option);
            option.state = kept;
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void UniformListView::updateGeometries() {
    QScrollBar& across = *horizontalScrollBar();
    QScrollBar& down = *verticalScrollBar();
    if (geometry().isEmpty() || Rows() <= 0) {
        across.setRange(0, 0);
        down.setRange(0, 0);
    } else {
        const QSize step = RowSize();
        const QSize contents = ContentsSize();
        // The space there would be with no scroll bar shown. The viewport's present size would
        // depend on the bars being decided here.
        const QSize room = contentsRect().marginsRemoved(viewportMargins()).size();
        // Both scroll bars as needed may each make room for the other's: neither is kept on
        // for nothing.
        const bool bothAsNeeded = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                                  horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
        across.setSingleStep(step.width());
        across.setPageStep(viewport()->width());
        const bool downWanted = contents.height() > room.height();
        // One bar can call for the other: in a room of 200 by 100, contents of 190 by 120 need the
        // vertical bar, and if that is 15 wide, 190 no longer fits in 185.
        const bool acrossWanted = contents.width() > room.width() - (downWanted ? down.width() : 0);
        across.setRange(0,
                        bothAsNeeded && !acrossWanted ? 0 : contents.width() - viewport()->width());
        if (verticalScrollMode() == ScrollPerItem) {
            // When everything fits, a page of one more than the rows makes the maximum below
            // negative, which setRange() turns into 0. Rows of height 0 come this way too, so the
            // division never has a zero divisor.
            const int page = contents.height() <= viewport()->height()
                                 ? Rows() + 1
                                 : viewport()->height() / step.height();
            down.setSingleStep(1);
            down.setPageStep(page);
            // With 30 rows of 20 pixels in a viewport of 110, a page is 5 and the maximum 25: at
            // the end, rows 25 to 29 are shown whole.
            down.setRange(0, Rows() - page);
        } else {
            down.setSingleStep(step.height());
            down.setPageStep(viewport()->height());
            const bool acrossShown = contents.width() > room.width();
            const bool wanted =
                contents.height() > room.height() - (acrossShown ? across.height() : 0);
            down.setRange(0,
                          bothAsNeeded && !wanted ? 0 : contents.height() - viewport()->height());
        }
    }
    QAbstractItemView::updateGeometries();
    // The viewport's size once the scroll bars are set.
    setViewportMargins(viewportMargins());
}

void UniformListView::mousePressEvent(QMouseEvent* event) {
    // Cleared before QListView handles the press, so that a scroll from here on counts as later
    // than the press.
    scrolledSincePress_ = false;
    QListView::mousePressEvent(event);
}

// The one scroll a timer makes is the one a press leaves for later: QListView drops it once the
// user has scrolled, and so does this view.
void UniformListView::timerEvent(QTimerEvent* event) {
    inTimer_ = true;
    QListView::timerEvent(event);
    // scrolledSincePress_ stays set until the next press, so if this flag stayed set as well,
    // scrollTo() would ignore calls from the keyboard or the program.
    inTimer_ = false;
}

void UniformListView::scrollContentsBy(int dx, int dy) {
    scrolledSincePress_ = true;
    if (Rows() == 0) {
        return;
    }
    if (verticalScrollMode() == ScrollPerItem && dy != 0) {
        // dy is in rows.
        const int now = std::clamp(verticalScrollBar()->value(), 0, Rows());
        // The bar already holds its new value. Going from row 4 to row 7 gives dy = -3, so before
        // is 4 and, at 20 pixels a row, dy becomes -60.
        const int before = std::clamp(now + dy, 0, Rows());
        dy = (before - now) * RowSize().height();
    }
    QAbstractItemView::scrollContentsBy(isRightToLeft() ? -dx : dx, dy);
}

int UniformListView::horizontalOffset() const {
    const QScrollBar& bar = *horizontalScrollBar();
    // Right to left, the bar counts from the right end: with a maximum of 90, value 0 is an offset
    // of 90.
    return isRightToLeft() ? bar.maximum() - bar.value() : bar.value();
}

int UniformListView::verticalOffset() const {
    const int value = verticalScrollBar()->value();
    if (verticalScrollMode() != ScrollPerItem || Rows() == 0) {
        return value;
    }
    // A value far beyond the rows is left from a longer list whose range has not been updated yet;
    // it counts as the top, so that rows are still found.
    return value > Rows() + 1 ? 0 : value * RowSize().height();
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int count = Rows();
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return count > 0 ? Index(0) : QModelIndex();
    }
    const int row = current.row();
    switch (action) {
        case MoveUp:
        case MovePrevious:
            return row > 0 ? Index(row - 1) : current;
        case MoveDown:
        case MoveNext:
            return row + 1 < count ? Index(row + 1) : current;
        case MoveHome:
            return Index(0);
        case MoveEnd:
            return Index(count - 1);
        case MoveLeft:
        case MoveRight:
            // One column: nothing lies beside a row.
            return current;
        default:
            break;
    }
    const QRect initial = RowRect(row);
    if (initial.isEmpty()) {
        return Index(0);
    }
    QRect rect = initial;
    const int pageHeight = viewport()->height();
    const int contentsHeight = ContentsSize().height();
    std::vector<int> found;
    if (action == MovePageUp) {
        // With less than a full row of room to move, a page is one row.
        if (rect.height() >= pageHeight) {
            return moveCursor(MoveUp, modifiers);
        }
        // From row 10, 20 pixels high in a viewport of 100, the probe starts at 200 - 100 + 1 =
        // 101 and moves down until row 6 qualifies: rows 6 to 10 just fill the page.
        rect.moveTop(rect.top() - pageHeight + 1);
        // Near the start the probe shrinks to a sliver at the top, so the search begins at row 0
        // and cannot miss it.
        if (rect.top() < rect.height()) {
            rect.setTop(0);
            rect.setBottom(1);
        }
        int target = row;
        // Steps back towards the current row while the nearest row found is too far for both to
        // fit in one page. The test for an empty result comes first, since target is then -1.
        while (found.empty() || RowRect(target).top() <= initial.bottom() - pageHeight ||
               rect.top() <= 0) {
            rect.translate(0, 1);
            if (rect.bottom() <= 0) {
                return current;
            }
            found = RowsIn(rect);
            target = Closest(initial, found);
        }
        return Index(target);
    }
    if (action == MovePageDown) {
        if (rect.height() >= pageHeight) {
            return moveCursor(MoveDown, modifiers);
        }
        // The mirror of the page up: row 10 probes from 299, steps upwards and lands on row 14,
        // whose bottom at 299 is still within a page of the top at 200.
        rect.moveTop(rect.top() + pageHeight - 1);
        if (rect.bottom() > contentsHeight - rect.height()) {
            rect.setTop(contentsHeight - 1);
            rect.setBottom(contentsHeight);
        }
        int target = row;
        while (found.empty() || RowRect(target).bottom() >= pageHeight + initial.top() ||
               rect.bottom() > contentsHeight) {
            rect.translate(0, -1);
            if (rect.top() >= contentsHeight) {
                return current;
            }
            found = RowsIn(rect);
            target = Closest(initial, found);
        }
        return Index(target);
    }
    return current;
}

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (selectionModel() == nullptr) {
        return;
    }
    const QPoint offset(horizontalOffset(), verticalOffset());
    const auto lastIn = [&](QPoint at) {
        const std::vector<int> rows = RowsIn(QRect(at + offset, QSize(1, 1)));
        return rows.empty() ? -1 : rows.back();
    };
    LayOutNow();
    QItemSelection selection;
    const auto enabled = [&](int row) {
        // lastIn() gives -1 where there is no row, and that counts as not enabled.
        return row >= 0 && (model()->flags(Index(row)) & Qt::ItemIsEnabled) != 0;
    };
    if (rect.width() == 1 && rect.height() == 1) {
        // A press selects the row under it alone.
        if (const int row = lastIn(rect.topLeft()); enabled(row)) {
            selection.select(Index(row), Index(row));
        }
    } else if (state() == DragSelectingState) {
        // A drag takes the whole run of rows it touches, without asking whether its ends are
        // enabled.
        const std::vector<int> rows = RowsIn(rect.translated(offset));
        if (!rows.empty()) {
            selection.select(Index(rows.front()), Index(rows.back()));
        }
    } else {
        const int first = lastIn(rect.topLeft());
        const int last = lastIn(rect.bottomRight());
        // The corners may come in either order: from row 7 back to row 3 selects 3 to 7. If either
        // end is missing or disabled, nothing is selected.
        if (enabled(first) && enabled(last)) {
            selection.select(Index(std::min(first, last)), Index(std::max(first, last)));
        }
    }
    // An empty selection is passed on as well, and a clearing command then clears. ItemListView
    // avoids that by answering with NoUpdate.
    selectionModel()->select(selection, command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const QRect shown = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex()) {
            continue;
        }
        // The rows of a range are adjacent, so its first and last rows span it without a visit to
        // those between.
        const QRect rect(visualRect(Index(range.top())).topLeft(),
                         visualRect(Index(range.bottom())).bottomRight());
        if (shown.intersects(rect)) {
            region += rect;
        }
    }
    return region;
}

// A screen reader hears of the row as QListView tells it: by its place among the rows.
void UniformListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
    // Goes past QListView, which would announce the same focus change again.
    QAbstractItemView::currentChanged(current, previous);
}

void UniformListView::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
    if (QAccessible::isActive()) {
        for (const auto& [indexes, kind] :
             {std::pair{selected.indexes(), QAccessible::SelectionAdd},
              std::pair{deselected.indexes(), QAccessible::SelectionRemove}}) {
            // However many rows changed, one event goes out for the additions and one for the
            // removals, each naming the first index.
            if (!indexes.isEmpty() && indexes.front().isValid()) {
                QAccessibleEvent event(this, kind);
                event.setChild(indexes.front().row());
                QAccessible::updateAccessibility(&event);
            }
        }
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

}  // namespace torvela
