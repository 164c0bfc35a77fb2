#pragma once

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "bench/Floors.h"
#include "platform/DesktopServices.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "ui/main/MainController.h"
#include "ui/qt/ItemListView.h"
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

// Lets posted paints and flushes run, as the event loop does after every handler.
void RunPending();

// The program's own main window on the store, loaded and shown (offscreen).
class ProgramWindow {
  public:
    explicit ProgramWindow(const ItemStore& store);

    ItemListView& List() { return *list_; }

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

  private:
    std::unique_ptr<QWidget> window_;
    ItemListView* lstMain_;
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

// A shown window holding nothing but the list it is given, placed as the item list.
class BareListWindow {
  public:
    explicit BareListWindow(QListView* list);
    QListView& View() { return *list_; }
    // The list as what it was given as.
    template <typename List>
    List& As() {
        return static_cast<List&>(*list_);
    }

  private:
    QWidget window_;
    QListView* list_;
};

// What the floor's window lists the folder in: a view over a model of the sorted entries
// themselves, as the program's list is, or a QListWidget with an item object per entry.
enum class FloorList { FlatModel, Widget };

// The floor's window: the widgets of the main window, of the same classes, places, font, style,
// status bar, scroll bars and focus, filled with plain Qt calls and the floors' functions.
class FloorWindow {
  public:
    explicit FloorWindow(std::string dataFolder, FloorList kind = FloorList::FlatModel);

    QWidget& Window() { return window_; }
    // The list itself, whichever kind it is.
    QAbstractItemView& View() { return *view_; }
    int Count() const;

    // The folder listed, sorted into the list and its first entry shown, as a reload does.
    void Reload();

    // The entry's item file read and shown in the boxes with its place in the status bar, as a
    // click on the entry does.
    void ShowEntry(int row);

  private:
    std::string folder_;
    FlatListModel model_;  // outlives the view in the window
    QWidget window_;
    QListWidget* widget_ = nullptr;
    QAbstractItemView* view_;
    std::array<QLineEdit*, 6> lines_;  // title, URL and the four custom fields
    QPlainTextEdit* comment_;
    QStatusBar* status_;
    std::array<QLabel*, 2> panels_;
    bool styled_ = false;
};

}  // namespace torvela::bench
