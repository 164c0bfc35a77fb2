#pragma once

#include <QHash>
#include <array>
#include <functional>

#include "platform/DesktopServices.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "ui/main/Buttons.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainController.h"
#include "ui/main/MainHover.h"
#include "ui/qt/GothicForm.h"
#include "ui/qt/QtForm.h"
#include "ui/qt/QtImage.h"
#include "ui/qt/QtLineEditBox.h"
#include "ui/qt/QtListBox.h"
#include "ui/qt/QtPlainTextBox.h"
#include "ui/qt/QtShape.h"
#include "ui/qt/QtStatusBar.h"
#include "ui/qt/comment/QtCommentWindow.h"
#include "ui/qt/main/WindowlessPainter.h"

class QLineEdit;
class QPlainTextEdit;
class QStatusBar;

namespace torvela {

class ItemListView;

// frmMain: lays the controls out, paints the windowless elements and hands each event to the
// one handler of the window logic.
class MainWindow : public GothicForm {
    Q_OBJECT

  public:
    MainWindow(const ItemStore& store, const ShortcutWriter& shortcuts, DesktopServices& desktop,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The Load event: runs once, before the window is first shown.
    void Load();

    // Painted rather than a widget, the highlight cannot be found by name: tests see it here.
    const QtShape& Highlight() const { return shpButton_; }

    // The button under a point of the window surface, or -1.
    int ButtonAt(QPoint point) const;

    // Painted rather than widgets, the buttons reach a screen reader through these: a button's
    // place on the window surface, and a press that is its click.
    QRect ButtonPlace(int index) const {
        return ButtonRect(imgButton_.at(static_cast<std::size_t>(index)));
    }
    void PressButton(int index) { commands_.imgButton_Click(index); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private slots:
    void AllowMaximize();

  private:
    MainControls Controls();
    // Mouse moves over the widget and everything in it go to the handler, never further up.
    void RouteMouseMoves(QWidget* widget, std::function<void()> handler);
    void SetTabOrder();
    // The window-wide keys of the buttons' commands.
    void AddKeys();

    ItemListView* lstMain_;
    QLineEdit* txtTitle_;
    QLineEdit* txtURL_;
    std::array<QLineEdit*, 4> txtCustom_;
    QPlainTextEdit* txtText_;
    QStatusBar* staMain_;

    QtForm form_;
    QtListBox list_;
    QtLineEditBox title_;
    QtLineEditBox url_;
    std::array<QtLineEditBox, 4> custom_;
    QtPlainTextBox text_;
    QtStatusBar status_;
    PerButton<QtImage> imgButton_;
    QtShape shpButton_;
    QtCommentWindow commentWindow_;

    MainController controller_;
    MainCommands commands_;
    MainHover hover_;

    QHash<QObject*, std::function<void()>> mouseMoveHandlers_;
    int pressedButton_ = -1;
};

}  // namespace torvela
