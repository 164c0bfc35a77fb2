#include "platform/qt/QtDesktopServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMimeData>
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
    QGuiApplication::clipboard()->clear();
}

void QtDesktopServices::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtDesktopServices::SetClipboardSecret(const std::string& text) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    QGuiApplication::clipboard()->setMimeData(data);
}

Answer QtDesktopServices::ShowMessageBox(const std::string& prompt, MessageStyle style,
                                         const std::string& title) {
    const bool question = style == MessageStyle::YesNoQuestionNoDefault;
    QMessageBox box(question ? QMessageBox::Question : QMessageBox::Critical,
                    QString::fromStdString(title), QString::fromStdString(prompt),
                    QMessageBox::NoButton, owner_);
    if (question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Ok;
    }
}

void QtDesktopServices::Beep() {
    QApplication::beep();
}

void QtDesktopServices::EndProgram() {
    QCoreApplication::quit();
}

}  // namespace torvela
