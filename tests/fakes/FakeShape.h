#pragma once

#include <string>
#include <vector>

#include "ui/Shape.h"

namespace torvela {

// Records every write, so a test can tell that nothing was written needlessly.
class FakeShape : public Shape {
  public:
    FakeShape(int left, int top) : left_(left), top_(top) {}

    std::vector<std::string> writes;

    int Left() const override { return left_; }
    int Top() const override { return top_; }
    void SetLeft(int left) override {
        writes.push_back("Left " + std::to_string(left));
        left_ = left;
    }
    void SetTop(int top) override {
        writes.push_back("Top " + std::to_string(top));
        top_ = top;
    }

  private:
    int left_;
    int top_;
};

}  // namespace torvela
