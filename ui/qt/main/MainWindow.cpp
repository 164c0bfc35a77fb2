/*
 * Builds the main window and passes on what the user does in it: edits go to controller_, button
 * presses and list choices to commands_, pointer moves to hover_. The boxes, list and status bar
 * are child widgets, while the picture buttons are painted on the window itself and found by
 * ButtonAt. One index stands for a button throughout, in the layout table, the key table and
 * imgButton_. Load comes after construction, to set the startup pictures and start the controller.
 * Closing asks commands_ first and unloads the controller only if it agrees.
 */
#include "ui/qt/main/MainWindow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>
#include <QWindow>
#include <optional>
#include <utility>

#include "generated/ProgramVersion.h"
#include "ui/main/MainKeys.h"
#include "ui/main/MainLayout.h"
#include "ui/qt/ItemListView.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/Twips.h"
#include "ui/qt/main/AccessibleWindows.h"
#include "ui/qt/main/WindowlessPainter.h"

namespace torvela {
namespace {

namespace layout = main_layout;

// Returns the widget with its own type, so that a maker can create, place and name it in one
// expression. The name is more than a label: NameControls finds widgets by it.
template <typename Widget>
Widget* Place(Widget* widget, const layout::Box& box, const char* name) {
    widget->setGeometry(TwipsRect(box));
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit* MakeLineEdit(QWidget* parent, const layout::Box& box, const char* name) {
    return Place(new QLineEdit(parent), box, name);
}

QPlainTextEdit* MakeCommentBox(QWidget* parent) {
    auto* box = Place(new QPlainTextEdit(parent), layout::kCommentBox, "txtText");
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the item list, as in every other box.
    box->setTabChangesFocus(true);
    return box;
}

ItemListView* MakeItemList(QWidget* parent) {
    auto* list = Place(new ItemListView(parent), layout::kItemList, "lstMain");
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    return list;
}

QStatusBar* MakeStatusBar(QWidget* parent) {
    auto* bar = Place(new QStatusBar(parent), layout::kStatusBar, "staMain");
    bar->setAutoFillBackground(true);
    return bar;
}

// A button without a picture in the table starts with an empty icon, which Load may replace.
QtImage MakeButton(const layout::PictureButton& button) {
    return QtImage(button.left, button.top, button.picture ? Picture(*button.picture) : QIcon());
}

// Expands to one MakeButton call for each index, in order, so the array is built directly from its
// elements and entry i belongs to kButtons[i].
template <std::size_t... I>
PerButton<QtImage> MakeButtons(std::index_sequence<I...>) {
    return {MakeButton(layout::kButtons[I])...};
}

QSize FixedSize() {
    return {TwipsToPixels(layout::kClientWidth), TwipsToPixels(layout::kClientHeight)};
}

}  // namespace

// CustomizeWindowHint turns off the default title bar buttons, so only those named here are asked
// for, and maximize is not among them. Members are built in the order of their declaration, not of
// this list: the widgets must be declared before the wrappers that dereference them, such as list_
// and title_.
MainWindow::MainWindow(const ItemStore& store, const ShortcutWriter& shortcuts,
                       DesktopServices& desktop, QWidget* parent)
    : GothicForm(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                             Qt::WindowCloseButtonHint),
      lstMain_(MakeItemList(this)),
      txtTitle_(MakeLineEdit(this, layout::kTitleBox, "txtTitle")),
      txtURL_(MakeLineEdit(this, layout::kUrlBox, "txtURL")),
      txtCustom_{MakeLineEdit(this, layout::kCustomBoxes[0], "txtCustom0"),
                 MakeLineEdit(this, layout::kCustomBoxes[1], "txtCustom1"),
                 MakeLineEdit(this, layout::kCustomBoxes[2], "txtCustom2"),
                 MakeLineEdit(this, layout::kCustomBoxes[3], "txtCustom3")},
      txtText_(MakeCommentBox(this)),
      staMain_(MakeStatusBar(this)),
      form_(*this, QString::fromUtf8(program_version::kWindowTitle)),
      list_(*lstMain_),
      title_(*txtTitle_),
      url_(*txtURL_),
      custom_{QtLineEditBox(*txtCustom_[0]), QtLineEditBox(*txtCustom_[1]),
              QtLineEditBox(*txtCustom_[2]), QtLineEditBox(*txtCustom_[3])},
      text_(*txtText_),
      status_(*staMain_, TwipsRect(layout::kHintPanel), TwipsRect(layout::kPositionPanel)),
      imgButton_(MakeButtons(std::make_index_sequence<kButtonCount>())),
      shpButton_(*this, layout::kHighlight.left, layout::kHighlight.top, layout::kHighlight.width,
                 layout::kHighlight.height),
      controller_(Controls(), store, shortcuts, desktop),
      commands_(Controls(), store, shortcuts, commentWindow_, desktop, controller_),
      hover_(HoverControls{shpButton_, status_}) {
    InstallAccessibleWindows();
    // Works by object name, so it has to follow the Place calls that set the names.
    NameControls(*this);
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(Picture(PictureName::Globe));
    setFixedSize(FixedSize());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Without tracking, moves arrive only while a mouse button is held, and hovering over a
    // picture button would go unnoticed.
    setMouseTracking(true);
    SetTabOrder();

    // clear() reports row -1: only a real selection is displayed.
    connect(lstMain_, &ItemListView::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            commands_.lstMain_Click();
        }
    });
    // textChanged comes for text set by the program as well as for typing, so the controller's
    // change handlers are called for both.
    connect(txtTitle_, &QLineEdit::textChanged, this, [this] { controller_.txtTitle_Change(); });
    connect(txtURL_, &QLineEdit::textChanged, this, [this] { controller_.txtURL_Change(); });
    for (int i = 0; i < 4; ++i) {
        connect(txtCustom_[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { controller_.txtCustom_Change(i); });
    }
    connect(txtText_, &QPlainTextEdit::textChanged, this, [this] { controller_.txtText_Change(); });
    // Needs lstMain_, which becomes the parent of the keys that work only in the list.
    AddKeys();
    connect(lstMain_, &ItemListView::doubleClicked, this, [this] { commands_.lstMain_DblClick(); });

    // From here on the filters go in; RouteMouseMoves covers the child widgets that exist at the
    // time of the call, so the controls must be complete by now.
    RouteMouseMoves(lstMain_, [this] { hover_.lstMain_MouseMove(); });
    RouteMouseMoves(txtTitle_, [this] { hover_.txtTitle_MouseMove(); });
    RouteMouseMoves(txtURL_, [this] { hover_.txtURL_MouseMove(); });
    for (int i = 0; i < 4; ++i) {
        RouteMouseMoves(txtCustom_[static_cast<std::size_t>(i)],
                        [this, i] { hover_.txtCustom_MouseMove(i); });
    }
    RouteMouseMoves(txtText_, [this] { hover_.txtText_MouseMove(); });
    // The status bar has no handler: moves over it change nothing.
    RouteMouseMoves(staMain_, {});
}

MainWindow::~MainWindow() = default;

// The custom boxes go out as pointers into custom_, so whatever keeps them must not outlive the
// window.
MainControls MainWindow::Controls() {
    return {form_, list_,  title_, url_, {&custom_[0], &custom_[1], &custom_[2], &custom_[3]},
            text_, status_};
}

void MainWindow::AddKeys() {
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        const main_keys::ButtonKey& key = main_keys::kButtonKeys[i];
        // Portable text reads the table's key names the same way whatever language the desktop
        // uses.
        const QKeySequence sequence(
            QString::fromLatin1(key.key.data(), static_cast<qsizetype>(key.key.size())),
            QKeySequence::PortableText);
        auto* shortcut = new QShortcut(
            sequence, key.listOnly ? static_cast<QWidget*>(lstMain_) : static_cast<QWidget*>(this));
        // A list-only key works while the list itself has the focus, so the same key keeps its
        // usual meaning in a text box. The others work wherever the focus is in the window.
        shortcut->setContext(key.listOnly ? Qt::WidgetShortcut : Qt::WindowShortcut);
        const int index = static_cast<int>(i);
        connect(shortcut, &QShortcut::activated, this,
                [this, index] { commands_.imgButton_Click(index); });
    }
}

void MainWindow::SetTabOrder() {
    const std::array<QWidget*, 8> chain = {txtTitle_,     txtURL_,       txtCustom_[0],
                                           txtCustom_[1], txtCustom_[2], txtCustom_[3],
                                           txtText_,      lstMain_};
    // Links each widget to the next, so 8 widgets make 7 links; the bound i + 1 keeps chain[i + 1]
    // inside the array.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        setTabOrder(chain[i], chain[i + 1]);
    }
    staMain_->setFocusPolicy(Qt::NoFocus);
    // The focus policy is not inherited, so the parts inside the status bar need it set as well.
    for (QWidget* child : staMain_->findChildren<QWidget*>()) {
        child->setFocusPolicy(Qt::NoFocus);
    }
    txtTitle_->setFocus();
}

void MainWindow::RouteMouseMoves(QWidget* widget, std::function<void()> handler) {
    // A list or multi-line box gets its mouse moves in an inner viewport, so the filter must sit
    // on the inner widgets as well as the outer one. All of them share the same handler.
    QList<QWidget*> parts = widget->findChildren<QWidget*>();
    parts.prepend(widget);
    for (QWidget* part : parts) {
        part->setMouseTracking(true);
        // Handled here; a move must not reach the window surface as well.
        part->setAttribute(Qt::WA_NoMousePropagation);
        part->installEventFilter(this);
        mouseMoveHandlers_.insert(part, handler);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto found = mouseMoveHandlers_.constFind(watched);
        if (found != mouseMoveHandlers_.constEnd()) {
            // The status bar is stored with an empty function, and calling one would throw.
            if (*found) {
                (*found)();
            }
        }
    }
    // The base class returns false, so the widget still gets the move and can go on selecting text
    // with it.
    return QWidget::eventFilter(watched, event);
}

// Gives the buttons the pictures that the table cannot name, then starts the controller. It reads
// the window icon that the constructor has set.
void MainWindow::Load() {
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        switch (layout::kButtons[i].startup) {
            case layout::StartupPicture::Layout:
                // MakeButton has already set this picture from the table.
                break;
            case layout::StartupPicture::WindowIcon:
                imgButton_[i].SetPicture(windowIcon());
                break;
            case layout::StartupPicture::CopyUrlPicture:
                // Copies what CopyUrl holds at this moment, so that button must have its picture
                // already, from the table or from an earlier turn of the loop.
                imgButton_[i].SetPicture(imgButton_[IndexOf(Button::CopyUrl)].Picture());
                break;
            case layout::StartupPicture::CommentWindowIcon:
                // Reading the comment window's icon creates that window, hidden.
                imgButton_[i].SetPicture(commentWindow_.Icon());
                break;
        }
    }
    controller_.Form_Load();
}

// Takes a point in window coordinates. Where two buttons overlap the lower index wins, and -1
// means no button.
int MainWindow::ButtonAt(QPoint point) const {
    for (std::size_t i = 0; i < imgButton_.size(); ++i) {
        if (ButtonRect(imgButton_[i]).contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The background is filled before this runs, through setAutoFillBackground; the region limits
    // the work to what needs repainting.
    PaintWindowless(painter, event->region(), palette(), imgButton_, shpButton_);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the child widgets do not come here, as RouteMouseMoves stops them from
    // propagating, so a miss means bare window surface.
    const int button = ButtonAt(event->position().toPoint());
    if (button >= 0) {
        hover_.imgButton_MouseMove(button);
    } else {
        hover_.Form_MouseMove();
    }
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // A press of another mouse button also sets -1, so it cancels a left press still being held.
    pressedButton_ = event->button() == Qt::LeftButton ? ButtonAt(event->position().toPoint()) : -1;
}

// A click is a press and a release on the same button.
void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared before the command runs, so nothing is left pressed if the command opens a dialog. A
    // press on button 3 released on 3 is a click; released on 4 or beside the buttons it is none.
    const int pressed = std::exchange(pressedButton_, -1);
    if (event->button() == Qt::LeftButton && pressed >= 0 &&
        ButtonAt(event->position().toPoint()) == pressed) {
        commands_.imgButton_Click(pressed);
    }
}

// The second press of a double click is not a click of its own.
void MainWindow::mouseDoubleClickEvent(QMouseEvent*) {
    // Qt sends press, release, double click, release; with -1 here the last release does nothing,
    // leaving one click in all. The base class is not called because it would treat this as a
    // press.
    pressedButton_ = -1;
}

// On Wayland the title bar Qt draws has a maximize button whatever the flags say, and a compositor
// may hold a maximized window to the size it offers (weston ends the connection of one that
// keeps its own). So the window grows when a maximize is asked for, before the compositor
// answers, and takes its fixed size again once it is back to normal.
void MainWindow::showEvent(QShowEvent* event) {
    GothicForm::showEvent(event);
    if (QWindow* handle = windowHandle()) {
        // The window can be shown many times, and UniqueConnection keeps it to one connection.
        // That works with a member function but not with a lambda.
        connect(handle, &QWindow::windowStateChanged, this, &MainWindow::AllowMaximize,
                Qt::UniqueConnection);
    }
}

void MainWindow::AllowMaximize() {
    if (windowHandle()->windowStates() & Qt::WindowMaximized) {
        // Only the maximum is lifted; the minimum stays at the fixed size, so the window can grow
        // but not shrink.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// Sent once the window system has changed the state; while it is still maximized a smaller size
// would break the compositor's terms.
void MainWindow::changeEvent(QEvent* event) {
    GothicForm::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMaximized)) {
        // Sets minimum and maximum alike, which takes back what AllowMaximize lifted. Other
        // changes, such as minimizing, just set the same size again.
        setFixedSize(FixedSize());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A refusal keeps the window open, and Form_Unload must not run then, as the controller is
    // still in use.
    if (!commands_.Form_QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    controller_.Form_Unload();
}

}  // namespace torvela
