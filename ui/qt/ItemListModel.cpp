#include "ui/qt/ItemListModel.h"

#include <QString>
#include <utility>

#include "store/FileNames.h"
#include "store/Utf8.h"

namespace torvela {
namespace {

QString Label(std::string_view shown) {
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

}  // namespace

// A reset, not a removal and an insertion of rows: the view then lays its rows out once, at the
// next paint, instead of at every change.
void ItemListModel::Clear() {
    Fill({}, {});
}

void ItemListModel::Fill(NameList names, std::vector<std::uint32_t> order) {
    if (order.empty() && order_.empty()) {
        return;
    }
    beginResetModel();
    names_ = std::move(names);
    order_ = std::move(order);
    endResetModel();
}

int ItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const std::string_view stored = names_[order_[static_cast<std::size_t>(index.row())]];
    return IsUtf8(stored) ? Label(stored) : Label(ShownTitle(stored));
}

}  // namespace torvela
