#pragma once

#include <QIcon>

#include "ui/pictures/PictureName.h"

namespace torvela {

// One of the program's pictures: 16 pixels square, its 32-pixel form where a device pixel is half
// a pixel and its vector form at every other scale.
QIcon Picture(PictureName name);

}  // namespace torvela
