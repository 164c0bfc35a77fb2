#pragma once

#include <QWidget>
#include <array>

#include "platform/DesktopServices.h"
#include "store/ItemStore.h"
#include "ui/QtLineEditBox.h"
#include "ui/QtListBox.h"
#include "ui/QtPlainTextBox.h"
#include "ui/QtStatusBar.h"
#include "ui/comment/QtCommentWindow.h"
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
    MainWindow(const ItemStore& store, DesktopServices& desktop, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The Load event: runs once, before the window is first shown.
    void Load();

    QtCommentWindow& CommentWindowHost() { return commentWindow_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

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
};

}  // namespace torvela
