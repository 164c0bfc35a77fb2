#pragma once

#include <QAbstractItemModel>
#include <QListView>
#include <QRect>
#include <QString>

// What the item list shows, row by row, read through the view's own model as a person reads the
// screen.
namespace torvela::test {

inline int RowCount(const QListView& list) {
    return list.model()->rowCount();
}

inline QString RowText(const QListView& list, int row) {
    return list.model()->index(row, 0).data().toString();
}

inline QRect RowRect(const QListView& list, int row) {
    return list.visualRect(list.model()->index(row, 0));
}

}  // namespace torvela::test
