/*
 * Places a shape in twips and, on each move, asks its surface to repaint.
 */
#include "ui/qt/QtShape.h"

#include <QWidget>

#include "ui/qt/Twips.h"

namespace torvela {

QtShape::QtShape(QWidget& surface, int left, int top, int width, int height)
    : surface_(surface), left_(left), top_(top), width_(width), height_(height) {}

void QtShape::SetLeft(int left) {
    MoveTo(left, top_);
}

void QtShape::SetTop(int top) {
    MoveTo(left_, top);
}

QRect QtShape::Rect() const {
    return TwipsRect(left_, top_, width_, height_);
}

void QtShape::MoveTo(int left, int top) {
    // Marked before the fields change, since Rect() reads them; otherwise the old picture could
    // stay on the surface.
    surface_.update(Rect());
    left_ = left;
    top_ = top;
    surface_.update(Rect());
}

}  // namespace torvela
