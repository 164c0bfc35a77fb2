#pragma once

#include <QString>
#include <memory>

class QObject;

namespace torvela {

// The system clipboard through QClipboard, as one offer per command. A copy clears the clipboard
// and then sets its text within one click, and a Wayland compositor takes a single selection per
// input event (weston drops the second): so a clear waits for the event loop, and a text set
// before then takes its place.
class QtClipboard {
  public:
    QtClipboard();
    ~QtClipboard();
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    void Clear();
    // A secret is marked so that clipboard managers keep it out of their histories.
    void SetText(const QString& text, bool secret);

  private:
    void ClearNow();

    bool clearPending_ = false;
    // Context of the posted clear, so that it never outlives this clipboard.
    std::unique_ptr<QObject> clearContext_;
};

}  // namespace torvela
