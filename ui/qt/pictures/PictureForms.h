#pragma once

#include <QImage>
#include <utility>
#include <vector>

#include "ui/pictures/PictureName.h"

namespace torvela {

// The forms of the pictures made when the program is built (MakePictureForms.cpp): every size
// of the window icons and of the buttons at the usual scale factors, so that a start draws
// none. A null image where the size was not made.
QImage PremadeForm(PictureName name, int side);

// Every picture and side there is a form of.
std::vector<std::pair<PictureName, int>> PremadeForms();

}  // namespace torvela
