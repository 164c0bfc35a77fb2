#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include "ui/main/Buttons.h"

namespace torvela {

class MainWindow;

// One picture button as a screen reader meets it: a push button named by its hint, with its key,
// whose press is a click. Painted, it has no widget; frmMain's interface owns it.
class AccessibleButton : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    AccessibleButton(MainWindow& window, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PushButton; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    QPointer<MainWindow> window_;
    int index_;
    QString key_;
};

// frmMain: a frame whose children are its widgets and, after them, the picture buttons.
class AccessibleMainWindow : public QAccessibleWidget {
  public:
    explicit AccessibleMainWindow(MainWindow& window);
    ~AccessibleMainWindow() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

  private:
    const MainWindow& Window() const;

    PerButton<QAccessible::Id> buttons_;
};

}  // namespace torvela
