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

ItemListModel::~ItemListModel() = default;

// A reset, not a removal and an insertion of rows: the view then lays its rows out once, at the
// next paint, instead of at every change.
void ItemListModel::Fill(NameList names, std::size_t firstRows) {
    if (names.empty() && names_.empty()) {
        return;
    }
    beginResetModel();
    // The old order first: it refers to the old names.
    sort_.reset();
    order_ = {};
    names_ = std::move(names);
    if (!names_.empty()) {
        sort_ = std::make_unique<EntryOrder>(names_, firstRows);
        if (sort_->Whole()) {
            FinishSort();
        }
    }
    endResetModel();
}

void ItemListModel::FinishSort() const {
    if (sort_) {
        order_ = sort_->Finish();
        sort_.reset();
    }
}

int ItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const std::string_view stored = names_[NameAt(index.row())];
    return IsUtf8(stored) ? Label(stored) : Label(ShownTitle(stored));
}

}  // namespace torvela
