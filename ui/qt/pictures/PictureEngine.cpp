/*
 * Serves one picture as square pixmaps measured in device pixels. Painting and pixmap requests
 * both end in Form, which picks a supplied pixmap of exactly the wanted width, then an earlier
 * drawing, and otherwise draws the picture and keeps it. Mode and state are ignored, so a disabled
 * icon looks like a normal one.
 */
#include "ui/qt/pictures/PictureEngine.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "generated/IconSizes.h"
#include "ui/qt/pictures/Drawings.h"
#include "ui/qt/pictures/PictureCanvas.h"

namespace torvela {

PictureEngine::PictureEngine(PictureName name, QPixmap single, QPixmap twice)
    : name_(name), single_(std::move(single)), twice_(std::move(twice)) {}

void PictureEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
    const QPaintDevice* device = painter->device();
    const qreal scale = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
    // A 24-unit square at scale 1.5 asks for 36 device pixels.
    QPixmap form = pixmap(rect.size() * scale, mode, state);
    // Marks the local copy only, which detaches from the stored pixmap; without the ratio, those
    // 36 pixels would cover 36 logical units instead of 24.
    form.setDevicePixelRatio(scale);
    painter->drawPixmap(rect.topLeft(), form);
}

QSize PictureEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
}

QPixmap PictureEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    return Form(std::min(size.width(), size.height()));
}

QList<QSize> PictureEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const int side : kIconSizes) {
        sizes.append(QSize(side, side));
    }
    return sizes;
}

QString PictureEngine::key() const {
    return QStringLiteral("torvela.picture");
}

QIconEngine* PictureEngine::clone() const {
    return new PictureEngine(*this);
}

QPixmap PictureEngine::Form(int side) {
    if (side <= 0) {
        return {};
    }
    // A null pixmap has width 0, which the check above keeps from matching.
    if (side == single_.width()) {
        return single_;
    }
    if (side == twice_.width()) {
        return twice_;
    }
    if (const auto found = drawn_.constFind(side); found != drawn_.constEnd()) {
        return *found;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is converted.
        QPainter painter(&image);
        PictureCanvas canvas(painter, side);
        Draw(name_, canvas);
    }
    const QPixmap drawn = QPixmap::fromImage(image);
    drawn_.insert(side, drawn);
    return drawn;
}

}  // namespace torvela
