/*
 * Carries out the program's desktop requests through Qt, converting its UTF-8 strings to QString
 * on the way. A target to open must pass TargetToOpen before Qt sees it. The clipboard methods
 * share one QtClipboard, so text set soon after a clear replaces that pending clear. A message box
 * runs its own event loop until answered, so a posted clear or an expiring secret is still handled
 * while it is open.
 */
#include "platform/qt/QtDesktopServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <optional>

#include "platform/OpenTarget.h"

namespace torvela {
void QtDesktopServices::ShellOpen(const std::string& target) {
    const std::optional<std::string> chosen = TargetToOpen(target);
    if (!chosen) {
        return;
    }
    // fromUserInput completes what a desktop shell would open without a scheme
    // (www.example.com, a path); openUrl starts the handler directly, never through a shell.
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(*chosen));
    if (url.isValid()) {
        QDesktopServices::openUrl(url);
    }
}

void QtDesktopServices::ClearClipboard() {
    clipboard_.Clear();
}

void QtDesktopServices::SetClipboardText(const std::string& text) {
    clipboard_.SetText(QString::fromStdString(text), false);
}

// Differs from SetClipboardText only in the flag, which marks the copy as secret and starts its
// lifetime.
void QtDesktopServices::SetClipboardSecret(const std::string& text) {
    clipboard_.SetText(QString::fromStdString(text), true);
}

Answer QtDesktopServices::ShowMessageBox(const std::string& prompt, MessageStyle style,
                                         const std::string& title) {
    const bool question = style != MessageStyle::ErrorOk;
    QMessageBox box(question ? QMessageBox::Question : QMessageBox::Critical,
                    QString::fromStdString(title), QString::fromStdString(prompt),
                    QMessageBox::NoButton, owner_);
    switch (style) {
        case MessageStyle::ErrorOk:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        // Enter and Escape both answer No here, so Yes takes a deliberate choice.
        case MessageStyle::YesNoQuestionNoDefault:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
        // Enter and Escape both mean Cancel, which stays distinct from No for the caller.
        case MessageStyle::YesNoCancelQuestionCancelDefault:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        // The error box ends here, even when closed with Escape, because Qt treats a sole button
        // as the escape button.
        default:
            return Answer::Ok;
    }
}

void QtDesktopServices::Beep() {
    QApplication::beep();
}

// Returns to the caller; the program ends only after control is back in the event loop.
void QtDesktopServices::EndProgram() {
    QCoreApplication::quit();
}

}  // namespace torvela
