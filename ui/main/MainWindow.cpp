#include "ui/main/MainWindow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "ui/Fonts.h"
#include "ui/Twips.h"

namespace torvela {
namespace {

constexpr int kClientWidth = 6975;
constexpr int kClientHeight = 5550;

struct Box {
    int left, top, width, height;
};

constexpr Box kTitleBox{3000, 120, 3855, 270};
constexpr Box kUrlBox{3000, 480, 3495, 270};
constexpr std::array<Box, 4> kCustomBoxes{{
    {3000, 960, 975, 270},
    {4080, 960, 2415, 270},
    {3000, 1320, 975, 270},
    {4080, 1320, 2415, 270},
}};
constexpr Box kCommentBox{3000, 1800, 3855, 3015};
constexpr Box kItemList{120, 120, 2775, 5100};
constexpr Box kStatusBar{0, 5295, 6975, 255};
constexpr int kHintPanelWidth = 5490;
constexpr int kPositionPanelWidth = 1440;

template <typename Widget>
Widget* Place(Widget* widget, const Box& box, const char* name) {
    widget->setGeometry(TwipsRect(box.left, box.top, box.width, box.height));
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit* MakeLineEdit(QWidget* parent, const Box& box, const char* name) {
    return Place(new QLineEdit(parent), box, name);
}

QPlainTextEdit* MakeCommentBox(QWidget* parent) {
    auto* box = Place(new QPlainTextEdit(parent), kCommentBox, "txtText");
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

QListWidget* MakeItemList(QWidget* parent) {
    auto* list = Place(new QListWidget(parent), kItemList, "lstMain");
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QStatusBar* MakeStatusBar(QWidget* parent) {
    auto* bar = Place(new QStatusBar(parent), kStatusBar, "staMain");
    return bar;
}

}  // namespace

MainWindow::MainWindow(const ItemStore& store, DesktopServices& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      lstMain_(MakeItemList(this)),
      txtTitle_(MakeLineEdit(this, kTitleBox, "txtTitle")),
      txtURL_(MakeLineEdit(this, kUrlBox, "txtURL")),
      txtCustom_{MakeLineEdit(this, kCustomBoxes[0], "txtCustom0"),
                 MakeLineEdit(this, kCustomBoxes[1], "txtCustom1"),
                 MakeLineEdit(this, kCustomBoxes[2], "txtCustom2"),
                 MakeLineEdit(this, kCustomBoxes[3], "txtCustom3")},
      txtText_(MakeCommentBox(this)),
      staMain_(MakeStatusBar(this)),
      list_(*lstMain_),
      title_(*txtTitle_),
      url_(*txtURL_),
      custom_{QtLineEditBox(*txtCustom_[0]), QtLineEditBox(*txtCustom_[1]),
              QtLineEditBox(*txtCustom_[2]), QtLineEditBox(*txtCustom_[3])},
      text_(*txtText_),
      status_(*staMain_, TwipsToPixels(kHintPanelWidth), TwipsToPixels(kPositionPanelWidth)),
      controller_(MainControls{list_,
                               title_,
                               url_,
                               {&custom_[0], &custom_[1], &custom_[2], &custom_[3]},
                               text_,
                               status_},
                  store, desktop) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Torvela 1.0"));
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

    setFont(GothicFont(9));

    // clear() reports row -1: only a real selection is displayed.
    connect(lstMain_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            controller_.lstMain_Click();
        }
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::Load() {
    // Reading the comment window's icon creates that window, hidden.
    commentWindow_.Icon();
    controller_.Form_Load();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    controller_.Form_Unload();
}

}  // namespace torvela
