#include "ui/qt/main/AccessibleWindows.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "ui/main/ControlNames.h"
#include "ui/qt/comment/CommentForm.h"
#include "ui/qt/main/AccessibleButtons.h"
#include "ui/qt/main/MainWindow.h"

namespace torvela {
namespace {

// Qt asks with each class name of the object, the most derived first. Without this, a window
// that is a plain widget reads as a filler, which a screen reader does not announce as a window.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(MainWindow::staticMetaObject.className())) {
        return new AccessibleMainWindow(*static_cast<MainWindow*>(object));
    }
    if (className == QLatin1String(CommentForm::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleWindows() {
    static const bool installed = [] {
        QAccessible::installFactory(&WindowInterface);
        return true;
    }();
    static_cast<void>(installed);
}

void NameControls(QWidget& frmMain) {
    for (const control_names::ControlName& control : control_names::kControlNames) {
        const QString objectName = QString::fromLatin1(
            control.control.data(), static_cast<qsizetype>(control.control.size()));
        if (auto* widget = frmMain.findChild<QWidget*>(objectName)) {
            widget->setAccessibleName(QString::fromUtf8(
                control.name.data(), static_cast<qsizetype>(control.name.size())));
        }
    }
}

}  // namespace torvela
