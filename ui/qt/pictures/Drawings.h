#pragma once

#include "ui/pictures/PictureName.h"

namespace torvela {

class PictureCanvas;

// Draws the vector form of a picture, for the sizes its hand-drawn forms do not have.
void Draw(PictureName name, PictureCanvas& canvas);

}  // namespace torvela
