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
    list->setParent(parent);
    Place(list, layout::kItemList);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    return list;
}

QPlainTextEdit* MakeCommentBox(QWidget* parent) {
    auto* box = Place(new QPlainTextEdit(parent), layout::kCommentBox);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return box;
}

QStatusBar* MakeStatusBar(QWidget* parent) {
    auto* bar = Place(new QStatusBar(parent), layout::kStatusBar);
    bar->setAutoFillBackground(true);
    return bar;
}

std::array<QLineEdit*, 6> MakeLines(QWidget* parent) {
    return {Place(new QLineEdit(parent), layout::kTitleBox),
            Place(new QLineEdit(parent), layout::kUrlBox),
            Place(new QLineEdit(parent), layout::kCustomBoxes[0]),
            Place(new QLineEdit(parent), layout::kCustomBoxes[1]),
            Place(new QLineEdit(parent), layout::kCustomBoxes[2]),
            Place(new QLineEdit(parent), layout::kCustomBoxes[3])};
}

}  // namespace

void RunPending() {
    QCoreApplication::processEvents();
}

ProgramWindow::ProgramWindow(const ItemStore& store)
    : shortcuts_(std::filesystem::path(store.DataFolder()).parent_path().string()),
      window_(store, shortcuts_, desktop_),
      list_(window_.findChild<ItemListView*>(QStringLiteral("lstMain"))) {
    window_.Load();
    ShowNow(window_);
}

ListWindow::ListWindow(const ItemStore& store)
    : window_(MakeForm()),
      lstMain_(MakeList(new ItemListView, window_.get())),
      lines_(MakeLines(window_.get())),
      txtText_(MakeCommentBox(window_.get())),
      staMain_(MakeStatusBar(window_.get())),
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
    QObject::connect(lstMain_, &ItemListView::currentRowChanged, window_.get(), [this](int row) {
        if (row >= 0) {
            controller_.lstMain_Click();
        }
    });
    lines_[0]->setFocus();
    ShowNow(*window_);
}

BareListWindow::BareListWindow(QListView* list) : list_(MakeList(list, &window_)) {
    SizeAsTheMainWindow(window_);
    ShowNow(window_);
}

FloorWindow::FloorWindow(std::string dataFolder, FloorList kind)
    : folder_(std::move(dataFolder)),
      window_(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    window_.setFont(GothicFont(9));
    SizeAsTheMainWindow(window_);
    if (kind == FloorList::Widget) {
        view_ = widget_ = MakeList(new QListWidget, &window_);
    } else {
        auto* view = MakeList(new QListView, &window_);
        view->setModel(&model_);
        view_ = view;
    }
    lines_ = MakeLines(&window_);
    for (QLineEdit* line : lines_) {
        line->setMaxLength(std::numeric_limits<int>::max());
    }
    comment_ = MakeCommentBox(&window_);
    status_ = MakeStatusBar(&window_);
    status_->setSizeGripEnabled(false);
    for (const auto& [panel, place] :
         {std::pair{0, layout::kHintPanel}, {1, layout::kPositionPanel}}) {
        panels_[panel] = new QLabel(status_);
        panels_[panel]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels_[panel]->setGeometry(TwipsRect(place));
        panels_[panel]->setTextFormat(Qt::PlainText);
    }
    lines_[0]->setFocus();
}

int FloorWindow::Count() const {
    return widget_ != nullptr ? widget_->count() : model_.rowCount({});
}

void FloorWindow::Reload() {
    if (widget_ != nullptr) {
        FillList(*widget_, SortedNames(ReadStoredNames(folder_)));
    } else {
        FillList(static_cast<QListView&>(*view_), model_,
                 std::make_unique<SortedNames>(ReadStoredNames(folder_)));
    }
    ShowEntry(0);
}

void FloorWindow::ShowEntry(int row) {
    const std::string stored =
        widget_ != nullptr ? StoredName(*widget_, row) : model_.StoredName(row);
    const Fields fields = DecodeFields(ReadBytes(folder_ + "/" + stored + ".txt"));
    lines_[0]->setText(view_->model()->index(row, 0).data().toString());
    lines_[0]->setCursorPosition(0);
    for (std::size_t i = 0; i < 5; ++i) {
        lines_[i + 1]->setText(QString::fromStdString(fields[i]));
        lines_[i + 1]->setCursorPosition(0);
    }
    comment_->setPlainText(QString::fromStdString(fields[5]));
    const bool masked = fields[3] == "パスワード" || fields[3] == "PASS" || fields[3] == "PASSWORD";
    if (masked && !styled_) {
        lines_[5]->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
        styled_ = true;
    }
    lines_[5]->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    panels_[1]->setText(QString::number(row + 1) + QLatin1Char('/') + QString::number(Count()));
}

}  // namespace torvela::bench
