#pragma once

#include <QIcon>
#include <utility>

namespace torvela {

// A windowless picture button: the window paints its picture and hit-tests it. Geometry in twips.
class QtImage {
  public:
    QtImage(int left, int top, QIcon picture = {})
        : left_(left), top_(top), picture_(std::move(picture)) {}

    int Left() const { return left_; }
    int Top() const { return top_; }

    const QIcon& Picture() const { return picture_; }
    void SetPicture(const QIcon& picture) { picture_ = picture; }

  private:
    int left_;
    int top_;
    QIcon picture_;
};

}  // namespace torvela
