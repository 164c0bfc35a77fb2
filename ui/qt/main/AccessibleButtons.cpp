/*
 * Presents the painted buttons to assistive technology as children of the main window, although no
 * widget stands behind them. AccessibleMainWindow registers an AccessibleButton for each button,
 * keeps the ids, and places the buttons after the real widgets in its child numbering. A button
 * asks the window for its place and visibility at each call, and holds it by QPointer because the
 * window may go first. Its action is posted to the event loop rather than run at once.
 */
#include "ui/qt/main/AccessibleButtons.h"

#include <QKeySequence>
#include <QWindow>
#include <cstddef>
#include <string_view>

#include "ui/main/MainKeys.h"
#include "ui/main/MainLayout.h"
#include "ui/qt/main/MainWindow.h"

namespace torvela {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// As the desktop spells the key in its menus.
QString KeyText(int index) {
    const std::string_view key = main_keys::kButtonKeys[static_cast<std::size_t>(index)].key;
    return QKeySequence(FromUtf8(key), QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
}

}  // namespace

AccessibleButton::AccessibleButton(MainWindow& window, int index)
    : window_(&window), index_(index), key_(KeyText(index)) {}

bool AccessibleButton::isValid() const {
    return !window_.isNull();
}

QWindow* AccessibleButton::window() const {
    return window_ ? window_->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleButton::parent() const {
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

QString AccessibleButton::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return FromUtf8(main_layout::kButtons[static_cast<std::size_t>(index_)].tag);
        // A screen reader reads the description after the name; the key is what it can add.
        case QAccessible::Description:
        case QAccessible::Accelerator:
            return key_;
        default:
            return {};
    }
}

QRect AccessibleButton::rect() const {
    if (!window_) {
        return {};
    }
    const QRect place = window_->ButtonPlace(index_);
    // Accessibility works in screen coordinates, so the corner is mapped; the size is the same in
    // both.
    return {window_->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::State AccessibleButton::state() const {
    QAccessible::State state;
    // A window that has gone counts as invisible; the other state bits keep their defaults.
    state.invisible = !window_ || !window_->isVisible();
    return state;
}

void* AccessibleButton::interface_cast(QAccessible::InterfaceType type) {
    // The cast is needed: with two base classes the action part has its own address, and a void
    // pointer to the other base would be misread as it.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList AccessibleButton::actionNames() const {
    return {pressAction()};
}

// Later, from the event loop, as a click comes: a command may ask a question, and the caller of
// the action must have its answer first, or it could not see the question and answer it.
void AccessibleButton::doAction(const QString& actionName) {
    if (actionName != pressAction() || !window_) {
        return;
    }
    MainWindow* window = window_.data();
    // The window is the context object, so Qt drops the call if the window is destroyed before it
    // runs. The index is copied, since this interface may be gone by then too.
    QMetaObject::invokeMethod(
        window, [window, index = index_] { window->PressButton(index); }, Qt::QueuedConnection);
}

QStringList AccessibleButton::keyBindingsForAction(const QString& actionName) const {
    return actionName == pressAction() ? QStringList{key_} : QStringList{};
}

AccessibleMainWindow::AccessibleMainWindow(MainWindow& window)
    : QAccessibleWidget(&window, QAccessible::Window) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Registering hands the interface to Qt's cache, which keeps it until
        // deleteAccessibleInterface. Entry i is button i, which child and childAt rely on.
        buttons_[i] = QAccessible::registerAccessibleInterface(
            new AccessibleButton(window, static_cast<int>(i)));
    }
}

AccessibleMainWindow::~AccessibleMainWindow() {
    for (const QAccessible::Id id : buttons_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

const MainWindow& AccessibleMainWindow::Window() const {
    return *static_cast<const MainWindow*>(widget());
}

int AccessibleMainWindow::childCount() const {
    return QAccessibleWidget::childCount() + static_cast<int>(buttons_.size());
}

QAccessibleInterface* AccessibleMainWindow::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) {
        return QAccessibleWidget::child(index);
    }
    // Button indexes start where the widgets end: with 9 widgets, index 9 is button 0. An index
    // past the last button gives nullptr.
    const auto button = static_cast<std::size_t>(index - widgets);
    return button < buttons_.size() ? QAccessible::accessibleInterface(buttons_[button]) : nullptr;
}

int AccessibleMainWindow::indexOfChild(const QAccessibleInterface* child) const {
    // The buttons are tried first, as the base class knows only widgets; their index is shifted by
    // the widget count, the reverse of child.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (QAccessible::accessibleInterface(buttons_[i]) == child) {
            return QAccessibleWidget::childCount() + static_cast<int>(i);
        }
    }
    return QAccessibleWidget::indexOfChild(child);
}

// The buttons lie on the window surface, beneath no widget.
QAccessibleInterface* AccessibleMainWindow::childAt(int x, int y) const {
    // The point comes in screen coordinates, while ButtonAt takes the window's own and gives -1
    // where no button lies.
    const int button = Window().ButtonAt(Window().mapFromGlobal(QPoint(x, y)));
    if (button >= 0) {
        return QAccessible::accessibleInterface(buttons_[static_cast<std::size_t>(button)]);
    }
    return QAccessibleWidget::childAt(x, y);
}

}  // namespace torvela
