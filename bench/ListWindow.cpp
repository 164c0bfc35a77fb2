/*
 * Builds fixed-size windows from Qt widgets placed by main_layout. ListWindow wraps its widgets in
 * adapters, hands these to a controller and passes row changes on to it; BareListWindow has the
 * same list and nothing behind it. Both finish with ShowNow, so a constructed window is already on
 * show.
 */
#include "bench/ListWindow.h"

#include <QCoreApplication>
#include <filesystem>

#include "ui/main/MainLayout.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Twips.h"

namespace torvela::bench {
namespace {

namespace layout = main_layout;

template <typename Widget>
Widget* Place(QWidget* parent, const layout::Box& box) {
    // The parent owns the widget and deletes it, so the pointers kept elsewhere must not be
    // deleted.
    auto* widget = new Widget(parent);
    widget->setGeometry(TwipsRect(box));
    return widget;
}

QListWidget* PlaceList(QWidget* parent) {
    auto* list = Place<QListWidget>(parent, layout::kItemList);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view take one item's size for all of them instead of measuring each.
    list->setUniformItemSizes(true);
    return list;
}

void ShowNow(QWidget& window) {
    window.setFixedSize(TwipsToPixels(layout::kClientWidth), TwipsToPixels(layout::kClientHeight));
    window.show();
    // Handles the events that showing has posted, so they do not run later inside a caller's own
    // work.
    QCoreApplication::processEvents();
}

}  // namespace

// The initialisers build on one another: widgets need window_, adapters need the widgets, and the
// controller needs the adapters. In lines_ and boxes_, 0 is the title, 1 the URL and 2 to 5 the
// custom fields.
ListWindow::ListWindow(const ItemStore& store)
    : lstMain_(PlaceList(&window_)),
      lines_{Place<QLineEdit>(&window_, layout::kTitleBox),
             Place<QLineEdit>(&window_, layout::kUrlBox),
             Place<QLineEdit>(&window_, layout::kCustomBoxes[0]),
             Place<QLineEdit>(&window_, layout::kCustomBoxes[1]),
             Place<QLineEdit>(&window_, layout::kCustomBoxes[2]),
             Place<QLineEdit>(&window_, layout::kCustomBoxes[3])},
      txtText_(Place<QPlainTextEdit>(&window_, layout::kCommentBox)),
      staMain_(Place<QStatusBar>(&window_, layout::kStatusBar)),
      list_(*lstMain_),
      boxes_{QtLineEditBox(*lines_[0]), QtLineEditBox(*lines_[1]), QtLineEditBox(*lines_[2]),
             QtLineEditBox(*lines_[3]), QtLineEditBox(*lines_[4]), QtLineEditBox(*lines_[5])},
      text_(*txtText_),
      status_(*staMain_, TwipsRect(layout::kHintPanel), TwipsRect(layout::kPositionPanel)),
      // The program folder holds the data folder.
      shortcuts_(std::filesystem::path(store.DataFolder()).parent_path().string()),
      controller_({list_,
                   boxes_[0],
                   boxes_[1],
                   {&boxes_[2], &boxes_[3], &boxes_[4], &boxes_[5]},
                   text_,
                   status_},
                  store, shortcuts_, desktop_) {
    window_.setFont(GothicFont(9));
    QObject::connect(lstMain_, &QListWidget::currentRowChanged, &window_, [this](int row) {
        // Qt reports row -1 when no item is current, as after clearing the list, and then there is
        // nothing to click.
        if (row >= 0) {
            controller_.lstMain_Click();
        }
    });
    ShowNow(window_);
}

BareListWindow::BareListWindow() : list_(PlaceList(&window_)) {
    ShowNow(window_);
}

}  // namespace torvela::bench
