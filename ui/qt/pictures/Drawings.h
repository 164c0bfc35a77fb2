#pragma once

#include <QImage>

#include "ui/pictures/PictureName.h"

namespace torvela {

class PictureCanvas;

// Draws the vector form of a picture, for the sizes its hand-drawn forms do not have.
void Draw(PictureName name, PictureCanvas& canvas);

// The vector form drawn on a transparent square `side` device pixels wide.
QImage DrawnForm(PictureName name, int side);

}  // namespace torvela
