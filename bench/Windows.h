#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "bench/FloorWindow.h"
#include "platform/DesktopServices.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "ui/main/MainController.h"
#include "ui/qt/ItemListView.h"
#include "ui/qt/QtForm.h"
#include "ui/qt/QtLineEditBox.h"
#include "ui/qt/QtListBox.h"
#include "ui/qt/QtPlainTextBox.h"
#include "ui/qt/QtStatusBar.h"
#include "ui/qt/main/MainWindow.h"

namespace torvela::bench {

// Desktop services that do nothing: the figures never reach them.
class NoDesktop : public DesktopServices {
  public:
    void ShellOpen(const std::string&) override {}
    void ClearClipboard() override {}
    void SetClipboardText(const std::string&) override {}
    void SetClipboardSecret(const std::string&) override {}
    Answer ShowMessageBox(const std::string&, MessageStyle, const std::string&) override {
        return Answer::No;
    }
    void Beep() override {}
    void EndProgram() override {}
};

// The program's own main window on the store, loaded and shown (offscreen).
class ProgramWindow {
  public:
    explicit ProgramWindow(const ItemStore& store);

    ItemListView& List() { return *list_; }
    // A click on the picture button, as the mouse makes it.
    void Click(int button);

  private:
    NoDesktop desktop_;
    ShortcutWriter shortcuts_;
    MainWindow window_;
    ItemListView* list_;
};

// The main window's controls built as MainWindow builds them, on the program's adapters and
// wired to its controller, shown: for the figures that call the controller itself.
class ListWindow {
  public:
    explicit ListWindow(const ItemStore& store);

    MainController& Controller() { return controller_; }
    QtListBox& List() { return list_; }
    ItemListView& View() { return *lstMain_; }

  private:
    std::unique_ptr<QWidget> window_;
    ItemListView* lstMain_;
    std::array<QLineEdit*, 6> lines_;  // title, URL and the four custom fields
    QPlainTextEdit* txtText_;
    QStatusBar* staMain_;

    QtForm form_;
    QtListBox list_;
    std::array<QtLineEditBox, 6> boxes_;
    QtPlainTextBox text_;
    QtStatusBar status_;
    NoDesktop desktop_;
    ShortcutWriter shortcuts_;
    MainController controller_;
};

}  // namespace torvela::bench
