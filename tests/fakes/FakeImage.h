/*
 * Gives back the position and tag passed at construction; there are no setters, so they stay the
 * same for the object's life.
 */
#pragma once

#include <string>
#include <utility>

#include "ui/Image.h"

namespace torvela {

class FakeImage : public Image {
  public:
    FakeImage(int left, int top, std::string tag) : left_(left), top_(top), tag_(std::move(tag)) {}

    int Left() const override { return left_; }
    int Top() const override { return top_; }
    std::string Tag() const override { return tag_; }

  private:
    int left_;
    int top_;
    std::string tag_;
};

}  // namespace torvela
