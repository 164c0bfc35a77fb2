#pragma once

#include <QRect>

#include "ui/Shape.h"

class QWidget;

namespace torvela {

// A windowless shape painted by its surface, which repaints where it was and where it is.
class QtShape : public Shape {
  public:
    QtShape(QWidget& surface, int left, int top, int width, int height);

    int Left() const override { return left_; }
    int Top() const override { return top_; }
    void SetLeft(int left) override;
    void SetTop(int top) override;

    // Where to paint it, in logical pixels.
    QRect Rect() const;

  private:
    void MoveTo(int left, int top);

    QWidget& surface_;
    int left_;
    int top_;
    int width_;
    int height_;
};

}  // namespace torvela
