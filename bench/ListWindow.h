#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QWidget>
#include <array>

#include "platform/DesktopServices.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "ui/main/MainController.h"
#include "ui/qt/QtLineEditBox.h"
#include "ui/qt/QtListBox.h"
#include "ui/qt/QtPlainTextBox.h"
#include "ui/qt/QtStatusBar.h"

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

// The controls the controller fills, on the program's own Qt adapters and wired as the main
// window wires them, shown (offscreen) with the program's layout and font.
class ListWindow {
  public:
    explicit ListWindow(const ItemStore& store);

    MainController& Controller() { return controller_; }
    QtListBox& List() { return list_; }

  private:
    QWidget window_;
    QListWidget* lstMain_;
    std::array<QLineEdit*, 6> lines_;  // title, URL and the four custom fields
    QPlainTextEdit* txtText_;
    QStatusBar* staMain_;

    QtListBox list_;
    std::array<QtLineEditBox, 6> boxes_;
    QtPlainTextBox text_;
    QtStatusBar status_;
    NoDesktop desktop_;
    ShortcutWriter shortcuts_;
    MainController controller_;
};

// A shown window holding nothing but a list: the floor's widget.
class BareListWindow {
  public:
    BareListWindow();
    QListWidget& List() { return *list_; }

  private:
    QWidget window_;
    QListWidget* list_;
};

}  // namespace torvela::bench
