#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <string_view>
#include <vector>

#include "store/NameList.h"
#include "store/StoredName.h"

namespace torvela {

// The entries of the item list: their stored names (store/FileNames.h) in one buffer, as they came,
// and the list's order as indices into it, rather than an item object each. A label is made only
// when the view asks for it, from the shown title; the stored name itself never changes on its
// way through.
class ItemListModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int Count() const { return static_cast<int>(order_.size()); }
    // The stored name in the row, with the ending its file was listed with.
    torvela::StoredName Entry(int row) const {
        const std::uint32_t at = order_[static_cast<std::size_t>(row)];
        return {names_[at], names_.Suffix(at)};
    }

    // Every entry removed, or all of them replaced by names and their list order (order[row] is
    // the index of the name in that row); the view keeps no current entry and no selection, and
    // reports no change of them.
    void Clear();
    void Fill(NameList names, std::vector<std::uint32_t> order);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    NameList names_;
    std::vector<std::uint32_t> order_;
};

}  // namespace torvela
