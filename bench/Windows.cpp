/*
 * Builds two kinds of shown window for measuring: ProgramWindow wraps the real MainWindow, while
 * ListWindow assembles the controls, adapters and controller itself. The helpers take positions in
 * twips from main_layout and turn them into pixels. Both constructors end in ShowNow, so pending
 * paints have had their turn before a caller starts. ListWindow relies on its members' declaration
 * order: widgets first, then the adapters that refer to them, the controller last.
 */
#include "bench/Windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <filesystem>
#include <limits>
#include <memory>
#include <utility>

#include "ui/main/MainLayout.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Twips.h"

namespace torvela::bench {
namespace {

namespace layout = main_layout;

template <typename Widget>
Widget* Place(Widget* widget, const layout::Box& box) {
    widget->setGeometry(TwipsRect(box));
    return widget;
}

void SizeAsTheMainWindow(QWidget& window) {
    window.setFixedSize(TwipsToPixels(layout::kClientWidth), TwipsToPixels(layout::kClientHeight));
    window.setBackgroundRole(QPalette::Button);
    window.setAutoFillBackground(true);
}

// show() only schedules the first paint; without RunPending its cost would fall into whatever the
// caller does next.
void ShowNow(QWidget& window) {
    window.show();
    RunPending();
}

// The window's font first: a control made before it would lay its text out twice.
std::unique_ptr<QWidget> MakeForm() {
    auto form = std::make_unique<QWidget>();
    form->setFont(GothicFont(9));
    SizeAsTheMainWindow(*form);
    return form;
}

template <typename List>
List* MakeList(List* list, QWidget* parent) {
    // The parent comes before the geometry, because setParent moves a widget to the parent's
    // origin.
    list->setParent(parent);
    Place(list, layout::kItemList);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view measures one row and uses its size for the others, instead of asking the model
    // about every row during layout.
    list->setUniformItemSizes(true);
    return list;
}

QPlainTextEdit* MakeCommentBox(QWidget* parent) {
    auto* box = Place(new QPlainTextEdit(parent), layout::kCommentBox);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With both bars permanently shown, the text area keeps its size whatever the comment's
    // length.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return box;
}

QStatusBar* MakeStatusBar(QWidget* parent) {
    auto* bar = Place(new QStatusBar(parent), layout::kStatusBar);
    bar->setAutoFillBackground(true);
    return bar;
}

// The order is a contract: ListWindow hands index 0 to the controller as the title, 1 as the URL
// and 2 to 5 as the custom fields. Creation order also sets Qt's default tab order.
std::array<QLineEdit*, 6> MakeLines(QWidget* parent) {
    return {Place(new QLineEdit(parent), layout::kTitleBox),
            Place(new QLineEdit(parent), layout::kUrlBox),
            Place(new QLineEdit(parent), layout::kCustomBoxes[0]),
            Place(new QLineEdit(parent), layout::kCustomBoxes[1]),
            Place(new QLineEdit(parent), layout::kCustomBoxes[2]),
            Place(new QLineEdit(parent), layout::kCustomBoxes[3])};
}

}  // namespace

// A data folder "/a/data" gives the program folder "/a". The list is looked up by object name, so
// renaming lstMain in MainWindow would leave list_ null.
ProgramWindow::ProgramWindow(const ItemStore& store)
    : shortcuts_(std::filesystem::path(store.DataFolder()).parent_path().string()),
      window_(store, shortcuts_, desktop_),
      list_(window_.findChild<ItemListView*>(QStringLiteral("lstMain"))) {
    window_.Load();
    ShowNow(window_);
}

// The button is a zero-based index into kButtons and is not range-checked here. The click lands on
// the centre of the button's square, in window pixels.
void ProgramWindow::Click(int button) {
    const layout::PictureButton& place = layout::kButtons[static_cast<std::size_t>(button)];
    ClickAt(window_,
            TwipsRect(place.left, place.top, layout::kButtonSize, layout::kButtonSize).center());
}

// The raw widget pointers are owned by window_ as their parent. Members are destroyed in reverse
// order, so the controller and adapters go before the widgets they use.
ListWindow::ListWindow(const ItemStore& store)
    : window_(MakeForm()),
      lstMain_(MakeList(new ItemListView, window_.get())),
      lines_(MakeLines(window_.get())),
      txtText_(MakeCommentBox(window_.get())),
      staMain_(MakeStatusBar(window_.get())),
      form_(*window_, window_->windowTitle()),
      list_(*lstMain_),
      boxes_{QtLineEditBox(*lines_[0]), QtLineEditBox(*lines_[1]), QtLineEditBox(*lines_[2]),
             QtLineEditBox(*lines_[3]), QtLineEditBox(*lines_[4]), QtLineEditBox(*lines_[5])},
      text_(*txtText_),
      status_(*staMain_, TwipsRect(layout::kHintPanel), TwipsRect(layout::kPositionPanel)),
      // The program folder holds the data folder.
      shortcuts_(std::filesystem::path(store.DataFolder()).parent_path().string()),
      controller_({form_,
                   list_,
                   boxes_[0],
                   boxes_[1],
                   {&boxes_[2], &boxes_[3], &boxes_[4], &boxes_[5]},
                   text_,
                   status_},
                  store, shortcuts_, desktop_) {
    QObject::connect(lstMain_, &ItemListView::currentRowChanged, window_.get(), [this](int row) {
        // A negative row means no current entry, so there is no item to show.
        if (row >= 0) {
            controller_.ShowSelectedItem();
        }
    });
    // Set before showing, the focus is remembered and takes effect once the window becomes active.
    lines_[0]->setFocus();
    ShowNow(*window_);
}

}  // namespace torvela::bench
