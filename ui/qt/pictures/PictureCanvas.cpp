/*
 * Turns shapes given in units of a 32 by 32 grid into pixels of a square picture and fills them
 * without smoothing. Edge, Length and Border hold the rounding rules, and Span and Box build pixel
 * rectangles from them. Rect and Ellipse expect such pixel rectangles, whereas Path, Polygon and
 * Band take units and scale without rounding.
 */
#include "ui/qt/pictures/PictureCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace torvela {
namespace {

constexpr double kUnits = 32.0;

}  // namespace

PictureCanvas::PictureCanvas(QPainter& painter, int side)
    : painter_(painter), side_(side), scale_(side / kUnits) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
}

// Rounds the distance from the middle, so mirrored edges stay mirrored. At 20 pixels, 4 and 28
// units become 2 and 18; plain rounding would give 3 and 18.
int PictureCanvas::Edge(double units) const {
    const double middle = side_ / 2.0;
    return static_cast<int>(std::round(units * scale_ - middle) + middle);
}

int PictureCanvas::Length(double units) const {
    return std::max(1, static_cast<int>(std::round(units * scale_)));
}

// A half rounds down, unlike in Length: at 48 pixels one unit is 1.5 pixels and the border stays
// 1.
int PictureCanvas::Border(double units) const {
    return std::max(1, static_cast<int>(std::ceil(units * scale_ - 0.5)));
}

// Rounds both edges, so spans sharing an edge meet without a gap.
QRect PictureCanvas::Span(double left, double top, double right, double bottom) const {
    const int x = Edge(left);
    const int y = Edge(top);
    return QRect(x, y, std::max(1, Edge(right) - x), std::max(1, Edge(bottom) - y));
}

QRect PictureCanvas::Box(double left, double top, double width, double height) const {
    return QRect(Edge(left), Edge(top), Length(width), Length(height));
}

QPainterPath PictureCanvas::Path(const QPainterPath& units) const {
    return QTransform::fromScale(scale_, scale_).map(units);
}

QPainterPath PictureCanvas::Polygon(std::initializer_list<QPointF> corners) const {
    QPainterPath units;
    units.addPolygon(QPolygonF(QList<QPointF>(corners)));
    units.closeSubpath();
    return Path(units);
}

QPainterPath PictureCanvas::Rect(const QRect& box) const {
    QPainterPath shape;
    shape.addRect(QRectF(box));
    return shape;
}

QPainterPath PictureCanvas::Ellipse(const QRect& box) const {
    QPainterPath shape;
    shape.addEllipse(QRectF(box));
    return shape;
}

// The points must differ, since their distance is a divisor.
QPainterPath PictureCanvas::Band(QPointF a, QPointF b, double width) const {
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across = QPointF(-along.y(), along.x()) * (width / 2 / length);
    return Polygon({a + across, b + across, b - across, a - across});
}

void PictureCanvas::Fill(const QRect& box, const QColor& colour) {
    painter_.fillRect(box, colour);
}

void PictureCanvas::Fill(const QPainterPath& shape, const QColor& colour) {
    painter_.fillPath(shape, colour);
}

QPainterPath PictureCanvas::Outlined(const QPainterPath& shape, double border,
                                     const QColor& outline, const QColor& fill) {
    QPainterPathStroker stroker;
    // The stroke is centred on the edge, so twice the border reaches one border inwards, and the
    // shape does not grow.
    stroker.setWidth(2.0 * Border(border));
    stroker.setJoinStyle(Qt::MiterJoin);
    const QPainterPath inside = shape.subtracted(stroker.createStroke(shape));
    Fill(shape, outline);
    Fill(inside, fill);
    return inside;
}

void PictureCanvas::Mirrored(Qt::Orientation direction,
                             const std::function<void(PictureCanvas&)>& draw) {
    QImage layer(side_, side_, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The painter must be finished before the layer is read, hence the inner scope.
        QPainter painter(&layer);
        PictureCanvas canvas(painter, side_);
        draw(canvas);
    }
    const bool leftRight = direction == Qt::Horizontal;
    const QImage mirror = layer.mirrored(leftRight, !leftRight);
    // An odd side gives the middle line to the drawn half: 15 splits into 8 and 7.
    const int first = (side_ + 1) / 2;
    const QRect half = leftRight ? QRect(0, 0, first, side_) : QRect(0, 0, side_, first);
    const QRect rest =
        leftRight ? QRect(first, 0, side_ - first, side_) : QRect(0, first, side_, side_ - first);
    painter_.drawImage(half, layer, half);
    painter_.drawImage(rest, mirror, rest);
}

void PictureCanvas::Clip(const QPainterPath& shape) {
    painter_.setClipPath(shape);
    // setClipPath switches clipping on, so an empty path has to switch it off afterwards.
    painter_.setClipping(!shape.isEmpty());
}

}  // namespace torvela
