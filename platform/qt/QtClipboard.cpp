#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QObject>

namespace torvela {

QtClipboard::QtClipboard() : clearContext_(std::make_unique<QObject>()) {}

QtClipboard::~QtClipboard() = default;

void QtClipboard::Clear() {
    if (clearPending_) {
        return;
    }
    clearPending_ = true;
    QMetaObject::invokeMethod(
        clearContext_.get(), [this] { ClearNow(); }, Qt::QueuedConnection);
}

void QtClipboard::SetText(const QString& text, bool secret) {
    clearPending_ = false;
    auto* data = new QMimeData;
    data->setText(text);
    if (secret) {
        data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

// An offer of empty text, not a withdrawn one: what is withdrawn, weston and clipboard managers
// (parcellite, Klipper) replace by the copy they kept of the last offer.
void QtClipboard::ClearNow() {
    if (!clearPending_) {
        return;
    }
    clearPending_ = false;
    auto* data = new QMimeData;
    data->setText(QString());
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace torvela
