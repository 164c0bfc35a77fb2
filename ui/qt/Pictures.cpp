/*
 * Wraps a new PictureEngine in a QIcon, which owns it.
 */
#include "ui/qt/Pictures.h"

#include "ui/qt/pictures/PictureEngine.h"

namespace torvela {

QIcon Picture(PictureName name) {
    return QIcon(new PictureEngine(name));
}

}  // namespace torvela
