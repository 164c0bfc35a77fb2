#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace torvela {

// The entries of the item list: their stored names (store/FileNames.h) in list order, one array
// for them all rather than an item object each. A label is made only when the view asks for it,
// from the shown title; the stored name itself never changes on its way through.
class ItemListModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int Count() const { return static_cast<int>(names_.size()); }
    const std::string& StoredName(int row) const { return names_[static_cast<std::size_t>(row)]; }

    // Every entry removed, or all of them replaced by names in list order; the view keeps no
    // current entry and no selection, and reports no change of them.
    void Clear();
    void Fill(std::vector<std::string> names);
    void Insert(int row, std::string storedName);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    std::vector<std::string> names_;
};

}  // namespace torvela
