#pragma once

#include <string>

namespace torvela {

// The message boxes the program shows, numbered as the Windows styles they mirror.
enum class MessageStyle {
    ErrorOk = 16,                  // OK alone, error icon
    YesNoQuestionNoDefault = 292,  // Yes and No, question icon, No preselected
    // Yes, No and Cancel, question icon, Cancel preselected and taken by Escape.
    YesNoCancelQuestionCancelDefault = 547,
};

// The button that closed a message box, numbered as Windows numbers it.
enum class Answer {
    Ok = 1,
    Cancel = 2,
    Yes = 6,
    No = 7,
};

// The desktop operations the window logic calls. Only the clipboard keeps anything: the secret it
// clears by itself once it has stayed long enough to be pasted.
class DesktopServices {
  public:
    virtual ~DesktopServices() = default;

    // Opens the target with the desktop's default handler, without one enclosing pair of double
    // quotes. A target that names no URL, web host or existing path (a bare word such as "URL",
    // or nothing) opens nothing; see TargetToOpen. The outcome is not reported.
    virtual void ShellOpen(const std::string& target) = 0;

    virtual void ClearClipboard() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // As SetClipboardText, marked as a secret that clipboard managers keep out of their history,
    // and cleared 30 seconds later if the clipboard still holds it.
    virtual void SetClipboardSecret(const std::string& text) = 0;

    // Modal; returns the button pressed.
    virtual Answer ShowMessageBox(const std::string& prompt, MessageStyle style,
                                  const std::string& title) = 0;

    virtual void Beep() = 0;

    // Ends the program at once; nothing is asked or saved.
    virtual void EndProgram() = 0;
};

}  // namespace torvela
