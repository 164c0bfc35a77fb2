#pragma once

namespace torvela {

// A windowless shape the logic moves about. Geometry in twips.
class Shape {
  public:
    virtual ~Shape() = default;

    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual void SetLeft(int left) = 0;
    virtual void SetTop(int top) = 0;
};

}  // namespace torvela
