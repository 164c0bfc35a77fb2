#pragma once

#include <QIconEngine>
#include <QMap>
#include <QPixmap>

#include "ui/pictures/PictureName.h"

namespace torvela {

// A picture at any size, whole device pixels always: its hand-drawn forms where a device pixel
// is one or half a logical pixel, its vector form at the device size everywhere else. A
// smoothed or unevenly enlarged hand-drawn form is never shown. The sizes a start asks for were
// made when the program was built (PictureForms.h); any other is drawn when first asked for.
class PictureEngine : public QIconEngine {
  public:
    explicit PictureEngine(PictureName name);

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
    QMap<int, QPixmap> forms_;  // the forms asked for so far, by side
};

}  // namespace torvela
