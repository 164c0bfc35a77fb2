#pragma once

#include <QIconEngine>
#include <QMap>
#include <QPixmap>

#include "ui/pictures/PictureName.h"

namespace torvela {

// A picture at any size, whole device pixels always: its hand-drawn forms where a device pixel
// is one or half a logical pixel, its vector form drawn at the device size everywhere else. A
// smoothed or unevenly enlarged hand-drawn form is never shown.
class PictureEngine : public QIconEngine {
  public:
    PictureEngine(PictureName name, QPixmap single, QPixmap twice);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // The sizes of the installed icons, which a window's icon carries to the desktop.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;

  private:
    // Square, `side` device pixels wide.
    QPixmap Form(int side);

    PictureName name_;
    QPixmap single_;
    QPixmap twice_;
    QMap<int, QPixmap> drawn_;  // the vector forms drawn so far, by side
};

}  // namespace torvela
