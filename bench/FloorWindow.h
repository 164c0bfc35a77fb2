#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QListView>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "bench/FloorFiles.h"
#include "bench/list/FloorList.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;

// The main window as the floors build it: written from the task with plain Qt calls, sharing
// no code with the program. The same widgets in the same places, the same pictures and font,
// the same first paint.
namespace torvela::bench {

// Lets posted paints and flushes run, as the event loop does after every handler.
void RunPending();

// A left click at the point of the window, as the mouse makes it.
void ClickAt(QWidget& window, QPoint at);

// The item list's model: the names as listed, in one buffer, and their order; a label is made
// only when the view asks for it.
class FloorListModel : public QAbstractListModel {
  public:
    void Reset(NameBuffer names, ListOrder order);
    std::string_view StoredName(int row) const;
    QString Label(int row) const;

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    NameBuffer names_;
    ListOrder order_;
};

// A shown window of the main window's size holding nothing but the list it is given, placed as
// the item list.
class BareListWindow {
  public:
    explicit BareListWindow(QListView* list);
    QListView& View() { return *list_; }
    template <typename List>
    List& As() {
        return static_cast<List&>(*list_);
    }

  private:
    QWidget window_;
    QListView* list_;
};

class FloorWindow : public QWidget {
  public:
    explicit FloorWindow(std::string dataFolder);
    ~FloorWindow() override;

    // The start: the buttons' start-up pictures, the comment window made hidden, the folder
    // listed and its first item shown.
    void Load();

    QListView& View() { return *list_; }
    int Count() const { return model_.rowCount({}); }

    // The folder listed, sorted into the list and its first entry shown, as a reload does.
    void Reload();

    // Button 4 on the item shown, unedited: the check that nobody changed it, the write, the
    // reload. A click on the button runs it.
    void Save();

    // The middle of the picture button.
    static QPoint ButtonCentre(int button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The entry's item file read and shown in the boxes, its place in the status bar.
    void ShowEntry(int row);
    void TrackMouse(QWidget* widget);

    std::string folder_;
    FloorListModel model_;  // outlives the view
    QListView* list_;
    std::array<QLineEdit*, 6> lines_;  // title, URL and the four custom fields
    QPlainTextEdit* comment_;
    QStatusBar* status_;
    std::array<QLabel*, 2> panels_;
    std::array<QIcon, 11> buttons_;
    std::unique_ptr<QWidget> commentWindow_;
    int pressed_ = -1;
    bool styled_ = false;
    std::string shownName_;
    FileRead shown_;
};

}  // namespace torvela::bench
