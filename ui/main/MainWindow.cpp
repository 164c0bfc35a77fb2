/*
 * Builds a fixed-size window and wraps its controls in adapters, through which the controller and
 * the commands reach them. The picture buttons are no widgets: they are icons painted on the
 * window surface, and mouse events are matched to them by the same rectangles that paintEvent
 * draws into. Selections go to the controller, double clicks in the list and button clicks to the
 * commands. Load completes the pictures before it starts the controller.
 */
#include "ui/main/MainWindow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <utility>

#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/main/MainLayout.h"

namespace torvela {
namespace {

// In twips, like the boxes below: at 15 twips to a pixel, 6975 by 5550 is 465 by 370 pixels.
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
// Flush with the bottom edge: 5295 + 255 = 5550, the client height.
constexpr Box kStatusBar{0, 5295, 6975, 255};
constexpr int kHintPanelWidth = 5490;
constexpr int kPositionPanelWidth = 1440;

// Hands the widget back with its own type, so that a call can stand in a member initializer. The
// parent given at construction owns the widget; nothing here deletes it.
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
    // Long lines scroll instead of wrapping, and with both scroll bars always shown the text area
    // keeps its size whatever the comment holds.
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

// The index is not checked: callers stay below the number of buttons.
QRect ButtonRect(std::size_t index) {
    const main_layout::ButtonSpec& button = main_layout::kButtons[index];
    return TwipsRect(button.left, button.top, main_layout::kButtonSize, main_layout::kButtonSize);
}

// The name is the bare file name in the resources: "copy" gives ":/pictures/copy.xpm".
QIcon Picture(const char* name) {
    return QIcon(QStringLiteral(":/pictures/%1.xpm").arg(QLatin1String(name)));
}

// The pictures the buttons have in the layout; the others get theirs at start-up.
std::array<QIcon, 11> LayoutPictures() {
    // In the order of main_layout::kButtons, since painting and clicks pair the two by index. The
    // empty icons at 0, 5, 6 and 8 are the ones Load fills in.
    return {
        QIcon(), Picture("copy"),  Picture("new"), Picture("delete"),   Picture("save"),   QIcon(),
        QIcon(), Picture("clear"), QIcon(),        Picture("shortcut"), Picture("version")};
}

QStatusBar* MakeStatusBar(QWidget* parent) {
    auto* bar = Place(new QStatusBar(parent), kStatusBar, "staMain");
    return bar;
}

}  // namespace

// Members are built in the order the class declares them, whatever the order written here:
// widgets, the adapters bound to them, the comment window, then the controller and the commands
// that use them all. Moving a declaration can hand out a reference to something not yet built. The
// window flags name no maximize button, in keeping with the fixed size.
MainWindow::MainWindow(const ItemStore& store, const ShortcutWriter& shortcuts,
                       DesktopServices& desktop, QWidget* parent)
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
                  store, desktop),
      commands_(MainControls{list_,
                             title_,
                             url_,
                             {&custom_[0], &custom_[1], &custom_[2], &custom_[3]},
                             text_,
                             status_},
                store, shortcuts, commentWindow_, desktop, controller_),
      buttonPictures_(LayoutPictures()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Torvela 1.0"));
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

    setFont(GothicFont(9));
    // Load copies this icon to button 0, so it has to be set by then.
    setWindowIcon(Picture("globe"));

    // clear() reports row -1: only a real selection is displayed.
    connect(lstMain_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            controller_.lstMain_Click();
        }
    });
    connect(lstMain_, &QListWidget::itemDoubleClicked, this,
            [this] { commands_.lstMain_DblClick(); });
}

// The commands and the controller are destroyed before the adapters they refer to; the child
// widgets go last, with the QWidget base.
MainWindow::~MainWindow() = default;

void MainWindow::Load() {
    buttonPictures_[0] = windowIcon();
    // Both custom-field copy buttons share the picture of the URL's copy button, which is in place
    // since construction.
    buttonPictures_[5] = buttonPictures_[1];
    buttonPictures_[6] = buttonPictures_[1];
    // Reading the comment window's icon creates that window, hidden.
    buttonPictures_[8] = commentWindow_.Icon();
    controller_.Form_Load();
}

// Takes window pixels, not twips. Button 0, at 3000 twips, covers x 200 to 215 in its row, and the
// next one there starts at 232: x 205 gives 0, x 220 gives -1.
int MainWindow::ButtonAt(QPoint point) {
    for (std::size_t i = 0; i < main_layout::kButtons.size(); ++i) {
        if (ButtonRect(i).contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (std::size_t i = 0; i < buttonPictures_.size(); ++i) {
        buttonPictures_[i].paint(&painter, ButtonRect(i));
    }
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // A press of another mouse button also stores -1, so it cancels a left click still under way.
    pressedButton_ = event->button() == Qt::LeftButton ? ButtonAt(event->position().toPoint()) : -1;
}

// A click is a press and a release on the same button.
void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Taken and reset in one step, before the command runs: a release counts once, and no old
    // press is left should the command handle further events.
    const int pressed = std::exchange(pressedButton_, -1);
    if (event->button() == Qt::LeftButton && pressed >= 0 &&
        ButtonAt(event->position().toPoint()) == pressed) {
        commands_.imgButton_Click(pressed);
    }
}

// The second press of a double click is not a click of its own.
void MainWindow::mouseDoubleClickEvent(QMouseEvent*) {
    // Qt sends press, release, double click, release: the first release runs the command, and the
    // last one finds -1 here and does nothing.
    pressedButton_ = -1;
}

// A close is never refused: Form_Unload returns nothing that could keep the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    controller_.Form_Unload();
}

}  // namespace torvela
