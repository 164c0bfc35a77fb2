#pragma once

#include "platform/DesktopServices.h"
#include "platform/qt/QtClipboard.h"

class QWidget;

namespace torvela {

// The desktop services on Qt: the default URL handler without any shell, the clipboard,
// QMessageBox, the system beep and the end of the event loop.
class QtDesktopServices : public DesktopServices {
  public:
    // Message boxes are modal to the owner, which may be set later.
    explicit QtDesktopServices(QWidget* owner = nullptr, std::chrono::milliseconds secretLifetime =
                                                             QtClipboard::kSecretLifetime)
        : owner_(owner), clipboard_(secretLifetime) {}

    void SetOwner(QWidget* owner) { owner_ = owner; }

    void ShellOpen(const std::string& target) override;
    void ClearClipboard() override;
    void SetClipboardText(const std::string& text) override;
    void SetClipboardSecret(const std::string& text) override;
    Answer ShowMessageBox(const std::string& prompt, MessageStyle style,
                          const std::string& title) override;
    void Beep() override;
    void EndProgram() override;

  private:
    QWidget* owner_;
    QtClipboard clipboard_;
};

}  // namespace torvela
