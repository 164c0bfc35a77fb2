#pragma once

#include <QString>
#include <chrono>
#include <memory>

class QObject;
class QTimer;

namespace torvela {

// The system clipboard through QClipboard, as one offer per command. A copy clears the clipboard
// and then sets its text within one click, and a Wayland compositor takes a single selection per
// input event (weston drops the second): so a clear waits for the event loop, and a text set
// before then takes its place.
class QtClipboard {
  public:
    // How long a secret stays once copied: about as long as pasting it takes, as other keepers
    // do.
    static constexpr std::chrono::milliseconds kSecretLifetime{30'000};

    explicit QtClipboard(std::chrono::milliseconds secretLifetime = kSecretLifetime);
    ~QtClipboard();
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    void Clear();
    // A secret is marked so that clipboard managers keep it out of their histories, and goes
    // by itself once its lifetime is over, while the clipboard still holds that copy.
    void SetText(const QString& text, bool secret);

  private:
    void ClearNow();
    void SecretLifetimeOver();

    bool clearPending_ = false;
    // Context of the posted clear, so that it never outlives this clipboard.
    std::unique_ptr<QObject> clearContext_;
    std::unique_ptr<QTimer> secretTimer_;
    QString secret_;  // the secret last copied, while its lifetime runs
};

}  // namespace torvela
