#pragma once

#include <QIcon>

namespace torvela {

enum class PictureName { Globe, Notebook, Copy, New, Delete, Save, Clear, Shortcut, Version };

// One of the program's pictures: 16 pixels square, drawn from its 32-pixel form where a device
// pixel is half a pixel.
QIcon Picture(PictureName name);

}  // namespace torvela
