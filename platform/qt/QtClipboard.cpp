#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QObject>
#include <QTimer>
#include <utility>

namespace torvela {

QtClipboard::QtClipboard(std::chrono::milliseconds secretLifetime)
    : clearContext_(std::make_unique<QObject>()), secretTimer_(std::make_unique<QTimer>()) {
    secretTimer_->setSingleShot(true);
    // A coarse timer may fire 5 % early: the 30 seconds are the user's to paste in.
    secretTimer_->setTimerType(Qt::PreciseTimer);
    secretTimer_->setInterval(secretLifetime);
    QObject::connect(secretTimer_.get(), &QTimer::timeout, clearContext_.get(),
                     [this] { SecretLifetimeOver(); });
}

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
        secret_ = text;
        secretTimer_->start();
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

// Another copy since, of this program or another, stays where it is.
void QtClipboard::SecretLifetimeOver() {
    const QString secret = std::exchange(secret_, QString());
    if (!clearPending_ && QGuiApplication::clipboard()->text() == secret) {
        clearPending_ = true;
        ClearNow();
    }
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
