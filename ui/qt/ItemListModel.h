#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "store/NameList.h"
#include "store/StoredName.h"
#include "ui/EntryOrder.h"

namespace torvela {

// The entries of the item list: their stored names (store/FileNames.h) in one buffer, as they came,
// and the list's order as indices into it, rather than an item object each. A label is made only
// when the view asks for it, from the shown title; the stored name itself never changes on its
// way through.
//
// A fill sorts only the rows a view shows first (ui/EntryOrder.h); whatever reads another row
// first finishes the sort, so that no one ever sees a row out of order. The rows stay the same
// in number and the shown ones unchanged, so the finish tells the view nothing.
class ItemListModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;
    ~ItemListModel() override;

    int Count() const { return static_cast<int>(names_.size()); }
    // The stored name in the row, with the ending its file was listed with.
    torvela::StoredName Entry(int row) const {
        const std::uint32_t at = NameAt(row);
        return {names_[at], names_.Suffix(at)};
    }

    // All entries replaced by names, the first `firstRows` rows and the last sorted at once; the
    // view keeps no current entry and no selection, and reports no change of them.
    void Fill(NameList names, std::size_t firstRows);
    // Whether rows remain out of order.
    bool Sorting() const { return sort_ != nullptr; }
    // The rest of the rows put in order, once.
    void FinishSort() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    std::uint32_t NameAt(int row) const {
        const auto at = static_cast<std::size_t>(row);
        if (sort_) {
            if (sort_->Placed(at)) {
                return sort_->At(at);
            }
            FinishSort();
        }
        return order_[at];
    }

    NameList names_;
    mutable std::unique_ptr<EntryOrder> sort_;  // until every row is placed
    mutable std::vector<std::uint32_t> order_;  // once every row is
};

}  // namespace torvela
