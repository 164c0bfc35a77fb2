/*
 * Opens targets, fills the clipboard, shows message boxes, beeps and quits through Qt, which needs
 * a live QApplication and calls from its GUI thread. Opening asks TargetToOpen first, so text it
 * rejects never reaches Qt. A message box style is a number whose bit fields are masked apart to
 * pick icon, buttons and default; the button pressed goes back as a msgbox value.
 */
#include "platform/QtDesktopServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <optional>

#include "platform/OpenTarget.h"

namespace torvela {
namespace {

// The parts of a Windows message box style that the program uses.
constexpr int kButtonsMask = 0x0F;
constexpr int kYesNo = 0x04;
constexpr int kIconMask = 0xF0;
constexpr int kIconError = 0x10;
constexpr int kIconQuestion = 0x20;
constexpr int kIconWarning = 0x30;
constexpr int kIconInformation = 0x40;
constexpr int kDefaultSecondButton = 0x100;

// Compares the whole icon field rather than single bits, since warning (0x30) contains the bits of
// both error (0x10) and question (0x20). Any other value gives no icon.
QMessageBox::Icon IconOf(int style) {
    switch (style & kIconMask) {
        case kIconError:
            return QMessageBox::Critical;
        case kIconQuestion:
            return QMessageBox::Question;
        case kIconWarning:
            return QMessageBox::Warning;
        case kIconInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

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
    QGuiApplication::clipboard()->clear();
}

void QtDesktopServices::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtDesktopServices::SetClipboardSecret(const std::string& text) {
    // The clipboard takes ownership in setMimeData, so nothing deletes the object here. Text and
    // hint go out in one offer, so the text is never on the clipboard without its mark.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    QGuiApplication::clipboard()->setMimeData(data);
}

int QtDesktopServices::ShowMessageBox(const std::string& prompt, int style,
                                      const std::string& title) {
    QMessageBox box(IconOf(style), QString::fromStdString(title), QString::fromStdString(prompt),
                    QMessageBox::NoButton, owner_);
    // Style 292 is 0x124: the low 4 gives Yes and No, 0x20 the question icon, and 0x100 preselects
    // No. Style 16 has no button bits and gets OK alone.
    if ((style & kButtonsMask) == kYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton((style & kDefaultSecondButton) ? QMessageBox::No : QMessageBox::Yes);
        // Escape or closing the window counts as No.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return msgbox::Yes;
        case QMessageBox::No:
            return msgbox::No;
        default:
            return msgbox::Ok;
    }
}

void QtDesktopServices::Beep() {
    QApplication::beep();
}

void QtDesktopServices::EndProgram() {
    QCoreApplication::quit();
}

}  // namespace torvela
