#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <functional>
#include <initializer_list>

class QPainter;

namespace torvela {

// Where a picture's vector form is drawn: a square of whole device pixels, addressed in the
// 32 units of the picture's 32-pixel form. Everything is filled without smoothing, in the
// picture's own colours only, and straight edges land on device pixel boundaries.
class PictureCanvas {
  public:
    PictureCanvas(QPainter& painter, int side);

    // The device pixel boundary nearest to a coordinate; halves go away from the middle, so that
    // a shape mirrored about the middle stays mirrored.
    int Edge(double units) const;
    // A length in whole device pixels, at least one, the same wherever it is drawn: features of
    // one size in the drawing keep one size on every device.
    int Length(double units) const;
    // The width of an outline: as Length, but halves round down, so that outlines stay as fine
    // as the hand-drawn forms' (one device pixel at 3x as at 2x).
    int Border(double units) const;

    // A box by its edges: what meets in the drawing meets on the device.
    QRect Span(double left, double top, double right, double bottom) const;
    // A box by its corner and size: repeated features stay alike.
    QRect Box(double left, double top, double width, double height) const;

    // A shape drawn in units, in device pixels.
    QPainterPath Path(const QPainterPath& units) const;
    QPainterPath Polygon(std::initializer_list<QPointF> corners) const;
    QPainterPath Rect(const QRect& box) const;
    QPainterPath Ellipse(const QRect& box) const;
    // A straight stroke of the given width with square ends, from a to b.
    QPainterPath Band(QPointF a, QPointF b, double width) const;

    void Fill(const QRect& box, const QColor& colour);
    void Fill(const QPainterPath& shape, const QColor& colour);
    // The shape in the outline colour with the inside, `border` units in, in the fill colour;
    // returns the inside, where the details go.
    QPainterPath Outlined(const QPainterPath& shape, double border, const QColor& outline,
                          const QColor& fill);

    // What `draw` draws, its first half as drawn and the second that half's mirror image, left
    // and right (Qt::Horizontal) or top and bottom: the rasteriser breaks a tie at a pixel centre
    // one way, which an edge and its mirror meet from opposite sides.
    void Mirrored(Qt::Orientation direction, const std::function<void(PictureCanvas&)>& draw);

    // Limits what is drawn to the shape, until the next call; an empty path lifts the limit.
    void Clip(const QPainterPath& shape);

  private:
    QPainter& painter_;
    int side_;
    double scale_;  // device pixels per unit
};

}  // namespace torvela
