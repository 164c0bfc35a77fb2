#pragma once

#include <QIcon>
#include <string>
#include <utility>

#include "ui/Image.h"

namespace torvela {

// A windowless picture button: the window paints its picture and hit-tests it.
class QtImage : public Image {
  public:
    QtImage(int left, int top, std::string tag, QIcon picture = {})
        : left_(left), top_(top), tag_(std::move(tag)), picture_(std::move(picture)) {}

    int Left() const override { return left_; }
    int Top() const override { return top_; }
    std::string Tag() const override { return tag_; }

    const QIcon& Picture() const { return picture_; }
    void SetPicture(const QIcon& picture) { picture_ = picture; }

  private:
    int left_;
    int top_;
    std::string tag_;
    QIcon picture_;
};

}  // namespace torvela
