/*
 * Shows a folder's items in a plain Qt window and saves the selected one, painting its buttons
 * itself instead of using widgets. Reload lists and sorts the names, resets the model and makes
 * row 0 current; the list's currentChanged signal then runs ShowEntry, which reads the file and
 * fills the boxes. A press and release on button 4 lead to Save, which writes the file and
 * reloads. Save relies on the name and FileRead that ShowEntry left in shownName_ and shown_, so
 * Load, which ends in the first Reload, has to come before any click.
 */
#include "bench/FloorWindow.h"

#include <unistd.h>

#include <QApplication>
#include <QFontDatabase>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <limits>
#include <stdexcept>
#include <utility>

// The pictures are data: the floor shows the same ones.
#include "ui/pictures/clear.xpm"
#include "ui/pictures/clear@2x.xpm"
#include "ui/pictures/copy.xpm"
#include "ui/pictures/copy@2x.xpm"
#include "ui/pictures/delete.xpm"
#include "ui/pictures/delete@2x.xpm"
#include "ui/pictures/globe.xpm"
#include "ui/pictures/globe@2x.xpm"
#include "ui/pictures/new.xpm"
#include "ui/pictures/new@2x.xpm"
#include "ui/pictures/notebook.xpm"
#include "ui/pictures/notebook@2x.xpm"
#include "ui/pictures/save.xpm"
#include "ui/pictures/save@2x.xpm"
#include "ui/pictures/shortcut.xpm"
#include "ui/pictures/shortcut@2x.xpm"
#include "ui/pictures/version.xpm"
#include "ui/pictures/version@2x.xpm"

namespace torvela::bench {
namespace {

// The layout in pixels at 96 dots per inch.
constexpr QSize kWindowSize{465, 370};
constexpr QRect kList{8, 8, 185, 340};
// Box 0 takes the title and boxes 1 to 5 the first five fields of the file; ShowEntry and Save
// both count on this order.
constexpr std::array<QRect, 6> kLines = {{{200, 8, 257, 18},
                                          {200, 32, 233, 18},
                                          {200, 64, 65, 18},
                                          {272, 64, 161, 18},
                                          {200, 88, 65, 18},
                                          {272, 88, 161, 18}}};
constexpr QRect kComment{200, 120, 257, 201};
constexpr QRect kStatusBar{0, 353, 465, 17};
// Measured from the status bar, whose children the panels are, not from the window.
constexpr std::array<QRect, 2> kPanels = {{{1, 1, 366, 16}, {369, 1, 96, 16}}};
// Top left corners of squares of 16 by 16. The place in the array is the button's number, shared
// by ButtonAt, ButtonCentre and the icons in buttons_.
constexpr std::array<QPoint, 11> kButtons = {{{200, 328},
                                              {440, 32},
                                              {232, 328},
                                              {256, 328},
                                              {288, 328},
                                              {440, 64},
                                              {440, 88},
                                              {320, 328},
                                              {344, 328},
                                              {368, 328},
                                              {440, 328}}};
// The etched separators: a light line in the middle of a dark one twice its width.
constexpr std::array<QRect, 5> kSeparatorsDark = {{{200, 55, 256, 2},
                                                   {200, 111, 256, 2},
                                                   {223, 328, 2, 16},
                                                   {279, 328, 2, 16},
                                                   {311, 328, 2, 16}}};
// Filled after the dark ones and over half of each: rows 55 and 56 go dark, then row 56 light,
// which leaves one pixel of either shade.
constexpr std::array<QRect, 5> kSeparatorsLight = {{{200, 56, 256, 1},
                                                    {200, 112, 256, 1},
                                                    {224, 328, 1, 16},
                                                    {280, 328, 1, 16},
                                                    {312, 328, 1, 16}}};
// The highlight under a hovered button, parked past the right edge.
constexpr QRect kHighlight{472, 328, 17, 17};

// The box with a margin of 8 on every side: 8 + 297 + 8 = 313 and 8 + 193 + 8 = 209.
constexpr QSize kCommentWindowSize{313, 209};
constexpr QRect kCommentWindowBox{8, 8, 297, 193};

// QIcon chooses between the two pictures by the device pixels a paint needs, so callers need not
// know the screen's scale. QPixmap requires the application object to exist first.
QIcon Icon(const char* const* single, const char* const* twice) {
    QIcon icon{QPixmap(single)};
    icon.addPixmap(QPixmap(twice));
    return icon;
}

// Only the families the machine has, looked up once.
QFont Gothic(qreal points) {
    static const QStringList families = [] {
        QStringList present;
        for (const QString& family :
             {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")}) {
            if (QFontDatabase::hasFamily(family)) {
                present.append(family);
            }
        }
        return present;
    }();
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    return font;
}

QPlainTextEdit* CommentBox(QWidget* parent, QRect place) {
    auto* box = new QPlainTextEdit(parent);
    box->setGeometry(place);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // With both bars shown at all times the text area keeps its size whatever text is set.
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

QListView* ItemList(QWidget* parent) {
    auto* list = new QListView(parent);
    list->setGeometry(kList);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view measures one entry and takes that size for all, so laying out 32767 rows does not
    // ask for the size of each.
    list->setUniformItemSizes(true);
    return list;
}

// An exact match of the whole title: "PASS" masks, "pass" or "PASS 2" does not.
bool Masks(const std::string& title) {
    return title == "パスワード" || title == "PASS" || title == "PASSWORD";
}

}  // namespace

void RunPending() {
    // Handles what is already queued, posted layouts and paints included, and returns without
    // waiting for more.
    QApplication::processEvents();
}

// Sends both events straight to the window, with no search for a child under the point, so at is
// in the window's own coordinates. sendEvent returns only after the handler has run: a save
// started by the release is done by then.
void ClickAt(QWidget& window, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }
}

// The names and their order change together between begin and end, since the entries of one refer
// to the other. The reset also makes the view's selection model forget its current entry, which
// Reload depends on.
void FloorListModel::Reset(NameBuffer names, ListOrder order) {
    beginResetModel();
    names_ = std::move(names);
    order_ = std::move(order);
    endResetModel();
}

std::string_view FloorListModel::StoredName(int row) const {
    return names_.Name(order_.order[static_cast<std::size_t>(row)]);
}

// The text for the screen, which order_ may give differently from the stored name. File paths are
// made from StoredName, not from this.
QString FloorListModel::Label(int row) const {
    const std::string_view shown =
        order_.Shown(names_, order_.order[static_cast<std::size_t>(row)]);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

int FloorListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invalid root index has rows, and an entry has none below it.
    return parent.isValid() ? 0 : static_cast<int>(order_.order.size());
}

QVariant FloorListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    // Made anew at each request, so a reset costs no string per row; the view asks for the rows it
    // needs.
    return Label(index.row());
}

BareListWindow::BareListWindow(QListView* list) : list_(list) {
    // The window owns the list from here on. It has to be its child before show(), since a child
    // added to a visible window stays hidden until shown itself.
    list_->setParent(&window_);
    list_->setGeometry(kList);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    window_.setFixedSize(kWindowSize);
    window_.show();
    // Gets the first layout and paint done here, so that they do not fall into the first measured
    // step.
    RunPending();
}

FloorWindow::FloorWindow(std::string dataFolder)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      folder_(std::move(dataFolder)) {
    // The font first: a control made before it would lay its text out twice.
    setFont(Gothic(9));
    list_ = ItemList(this);
    list_->setModel(&model_);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i] = new QLineEdit(this);
        lines_[i]->setGeometry(kLines[i]);
        // The default limit of 32767 characters would cut a longer field when shown, and Save
        // would then write the cut text.
        lines_[i]->setMaxLength(std::numeric_limits<int>::max());
    }
    comment_ = CommentBox(this, kComment);
    // Without this, Tab would type a tab into the comment and the tab order set below would end
    // there.
    comment_->setTabChangesFocus(true);
    status_ = new QStatusBar(this);
    status_->setGeometry(kStatusBar);
    status_->setAutoFillBackground(true);
    status_->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(status_);
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels_[i]->setGeometry(kPanels[i]);
        panels_[i]->setTextFormat(Qt::PlainText);
        panels_[i]->setFocusPolicy(Qt::NoFocus);
    }
    status_->setFocusPolicy(Qt::NoFocus);
    // Buttons 0, 5, 6 and 8 stay empty icons, which paint nothing, until Load fills them.
    buttons_[1] = Icon(copy_xpm, copy_2x_xpm);
    buttons_[2] = Icon(new_xpm, new_2x_xpm);
    buttons_[3] = Icon(delete_xpm, delete_2x_xpm);
    buttons_[4] = Icon(save_xpm, save_2x_xpm);
    buttons_[7] = Icon(clear_xpm, clear_2x_xpm);
    buttons_[9] = Icon(shortcut_xpm, shortcut_2x_xpm);
    buttons_[10] = Icon(version_xpm, version_2x_xpm);
    setWindowTitle(QStringLiteral("Torvela"));
    setWindowIcon(Icon(globe_xpm, globe_2x_xpm));
    setFixedSize(kWindowSize);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QWidget* previous = lines_[0];
    for (QWidget* next : {static_cast<QWidget*>(lines_[1]), static_cast<QWidget*>(lines_[2]),
                          static_cast<QWidget*>(lines_[3]), static_cast<QWidget*>(lines_[4]),
                          static_cast<QWidget*>(lines_[5]), static_cast<QWidget*>(comment_),
                          static_cast<QWidget*>(list_)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    lines_[0]->setFocus();
    // The hover hints follow the mouse over every control.
    setMouseTracking(true);
    for (QWidget* widget : {static_cast<QWidget*>(list_), static_cast<QWidget*>(lines_[0]),
                            static_cast<QWidget*>(lines_[1]), static_cast<QWidget*>(lines_[2]),
                            static_cast<QWidget*>(lines_[3]), static_cast<QWidget*>(lines_[4]),
                            static_cast<QWidget*>(lines_[5]), static_cast<QWidget*>(comment_),
                            static_cast<QWidget*>(status_)}) {
        TrackMouse(widget);
    }
    // Connected after setModel, which gives the view a new selection model; a model reset keeps
    // that one, so one connection lasts. When the selection is cleared the index is invalid and
    // the boxes keep their item.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) {
                    ShowEntry(current.row());
                }
            });
}

FloorWindow::~FloorWindow() = default;

void FloorWindow::TrackMouse(QWidget* widget) {
    // Mouse tracking is not inherited, and a list or text box gets its mouse events in an inner
    // viewport, so every descendant is set up as well. Without propagation, a move that a part
    // ignores does not reach its parent as a second event.
    QList<QWidget*> parts = widget->findChildren<QWidget*>();
    parts.prepend(widget);
    for (QWidget* part : parts) {
        part->setMouseTracking(true);
        part->setAttribute(Qt::WA_NoMousePropagation);
        part->installEventFilter(this);
    }
}

void FloorWindow::Load() {
    buttons_[0] = windowIcon();
    buttons_[5] = buttons_[6] = buttons_[1];
    // Without a parent, so the unique_ptr is its only owner. Nothing here shows it.
    commentWindow_ = std::make_unique<QWidget>(nullptr, Qt::Window);
    commentWindow_->setFont(Gothic(9));
    auto* box = CommentBox(commentWindow_.get(), kCommentWindowBox);
    box->setReadOnly(true);
    // Has to follow setReadOnly, which sets the interaction flags itself and would overwrite
    // these.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    commentWindow_->setWindowTitle(QStringLiteral("のコメント"));
    commentWindow_->setWindowIcon(Icon(notebook_xpm, notebook_2x_xpm));
    commentWindow_->resize(kCommentWindowSize);
    box->setFocus();
    buttons_[8] = commentWindow_->windowIcon();
    Reload();
}

void FloorWindow::Reload() {
    NameBuffer names = ReadItemNames(folder_);
    ListOrder order = SortNames(names);
    model_.Reset(std::move(names), std::move(order));
    // The reset left no current entry, so row 0 counts as a change even if it was current before,
    // and ShowEntry runs before this call returns. In an empty folder the index is invalid, no
    // signal comes and the boxes stay as they were.
    list_->selectionModel()->setCurrentIndex(model_.index(0), QItemSelectionModel::ClearAndSelect);
}

void FloorWindow::ShowEntry(int row) {
    shownName_ = model_.StoredName(row);
    // Kept whole, with its stat and start time, for the comparison Save makes.
    shown_ = ReadWhole(ItemFile(folder_, shownName_));
    const Fields fields = DecodeFields(shown_.bytes);
    lines_[0]->setText(model_.Label(row));
    // setText leaves the cursor at the end, which would scroll a long text out of view at its
    // start.
    lines_[0]->setCursorPosition(0);
    // Shifted by one because box 0 has the title: field 0, the URL, goes to box 1 and field 4 to
    // box 5. Field 5 is the comment.
    for (std::size_t i = 0; i < 5; ++i) {
        lines_[i + 1]->setText(QString::fromStdString(fields[i]));
        lines_[i + 1]->setCursorPosition(0);
    }
    comment_->setPlainText(QString::fromStdString(fields[5]));
    // Field 3 is the title of the second custom pair and box 5 holds its value, so the title
    // decides whether the value is masked.
    const bool masked = Masks(fields[3]);
    // A style sheet makes Qt style the box again, so it is set at the first masked item only. It
    // can stay, as the character, an asterisk, matters in password mode alone.
    if (masked && !styled_) {
        lines_[5]->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
        styled_ = true;
    }
    // Painting waits for the event loop, so the new text is not drawn in the previous item's mode.
    lines_[5]->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    panels_[1]->setText(QString::number(row + 1) + QLatin1Char('/') + QString::number(Count()));
}

void FloorWindow::Save() {
    const std::string path = ItemFile(folder_, shownName_);
    // The write permission is asked for because a rename needs only the folder's and would replace
    // a read-only file. An edited title is refused, as this save writes under the old name only.
    if (!Unchanged(path, shown_) || ::access(path.c_str(), W_OK) != 0 ||
        lines_[0]->text() != model_.Label(list_->currentIndex().row())) {
        throw std::runtime_error("the bench's item changed");
    }
    Fields fields;
    for (std::size_t i = 0; i < 5; ++i) {
        fields[i] = lines_[i + 1]->text().toStdString();
    }
    // The text box gives bare line feeds, while the file has CR LF: without this an unedited
    // comment of two lines would be saved changed.
    fields[5] =
        comment_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
    // Passes on the permissions seen at the read, so a file of mode 0644 keeps them instead of the
    // default 0600.
    WriteSyncRename(folder_, path, EncodeFields(fields), shown_.st.st_mode & 0777);
    SyncFolder(folder_);
    // Reads the new file into shown_ if it comes first in the list; otherwise the selection moves
    // to the first item, whichever was saved.
    Reload();
}

QPoint FloorWindow::ButtonCentre(int button) {
    // Half of 16 each way: button 4 at (288, 328) gives (296, 336), which ButtonAt turns back into
    // 4.
    return kButtons[static_cast<std::size_t>(button)] + QPoint(8, 8);
}

namespace {

int ButtonAt(QPoint point) {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (QRect(kButtons[i], QSize(16, 16)).contains(point)) {
            return static_cast<int>(i);
        }
    }
    // No button's number, so a press beside the buttons can match none at the release.
    return -1;
}

}  // namespace

void FloorWindow::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? ButtonAt(event->position().toPoint()) : -1;
}

void FloorWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared at every release, whatever its outcome, so one press leads to one save at most.
    // Pressing button 4 and letting go elsewhere does nothing.
    const int pressed = std::exchange(pressed_, -1);
    if (event->button() == Qt::LeftButton && pressed == 4 &&
        ButtonAt(event->position().toPoint()) == pressed) {
        // The program's bench desktop beeps silently; so does this.
        Save();
    }
}

void FloorWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    for (const QRect& band : kSeparatorsDark) {
        painter.fillRect(band, colours.color(QPalette::Dark));
    }
    for (const QRect& band : kSeparatorsLight) {
        painter.fillRect(band, colours.color(QPalette::Light));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.color(QPalette::Highlight));
    // Begins at x 472 in a window 465 wide, so it is clipped away and only the call has its cost.
    painter.drawRoundedRect(kHighlight, 3, 3);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // The icon at i belongs to the square at i, so both arrays need the same length and order.
        buttons_[i].paint(&painter, QRect(kButtons[i], QSize(16, 16)));
    }
}

}  // namespace torvela::bench
