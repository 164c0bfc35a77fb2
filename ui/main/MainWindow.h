#pragma once

#include <QIcon>
#include <QWidget>
#include <array>

#include "platform/DesktopServices.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "ui/QtLineEditBox.h"
#include "ui/QtListBox.h"
#include "ui/QtPlainTextBox.h"
#include "ui/QtStatusBar.h"
#include "ui/comment/QtCommentWindow.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainController.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QStatusBar;

namespace torvela {

// frmMain: lays the controls out and hands each event to the window logic.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    MainWindow(const ItemStore& store, const ShortcutWriter& shortcuts, DesktopServices& desktop,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The Load event: runs once, before the window is first shown.
    void Load();

    QtCommentWindow& CommentWindowHost() { return commentWindow_; }

    // The button under a point of the window surface, or -1.
    static int ButtonAt(QPoint point);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QListWidget* lstMain_;
    QLineEdit* txtTitle_;
    QLineEdit* txtURL_;
    std::array<QLineEdit*, 4> txtCustom_;
    QPlainTextEdit* txtText_;
    QStatusBar* staMain_;

    QtListBox list_;
    QtLineEditBox title_;
    QtLineEditBox url_;
    std::array<QtLineEditBox, 4> custom_;
    QtPlainTextBox text_;
    QtStatusBar status_;
    QtCommentWindow commentWindow_;
    MainController controller_;
    MainCommands commands_;

    std::array<QIcon, 11> buttonPictures_;
    int pressedButton_ = -1;
};

}  // namespace torvela
