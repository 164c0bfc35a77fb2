/*
 * Turns a picture's name into square pixmaps for Qt's icon system. Painting converts the logical
 * rectangle to device pixels, then shares one lookup with direct pixmap requests: the engine's own
 * cache first, then the forms built into the program, then drawing.
 */
#include "ui/qt/pictures/PictureEngine.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "generated/IconSizes.h"
#include "ui/qt/pictures/Drawings.h"
#include "ui/qt/pictures/PictureForms.h"

namespace torvela {

PictureEngine::PictureEngine(PictureName name) : name_(name) {}

void PictureEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
    const QPaintDevice* device = painter->device();
    const qreal scale = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
    // The size is in device pixels: a 16 by 16 rect at scale 1.25 asks for side 20, and the ratio
    // set next makes that form cover 16 logical pixels again. Without it the form would overrun
    // the rect.
    QPixmap form = pixmap(rect.size() * scale, mode, state);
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
    // An empty rect ends here with a null pixmap, which is not cached.
    if (side <= 0) {
        return {};
    }
    if (const auto found = forms_.constFind(side); found != forms_.constEnd()) {
        return *found;
    }
    const QImage premade = PremadeForm(name_, side);
    const QPixmap form = QPixmap::fromImage(premade.isNull() ? DrawnForm(name_, side) : premade);
    forms_.insert(side, form);
    return form;
}

}  // namespace torvela
