/*
 * Turns a picture's name into an icon: a linear search finds the name's row in a constant table,
 * and the row's two XPM arrays become pixmaps for a PictureEngine. Nothing is cached, so each
 * successful call parses both arrays and builds an engine again. QPixmap needs the application
 * object to exist first.
 */
#include "ui/qt/Pictures.h"

#include <QPixmap>
#include <algorithm>
#include <iterator>

// The pictures are compiled in: read from their arrays they need no image format lookup, which
// scans Qt's image plugins the first time.
#include "ui/pictures/clear.xpm"
#include "ui/pictures/clear@2x.xpm"
#include "ui/pictures/copy.xpm"
#include "ui/pictures/copy@2x.xpm"
#include "ui/pictures/delete.xpm"
#include "ui/pictures/delete@2x.xpm"
#include "ui/pictures/globe.xpm"
#include "ui/pictures/globe@2x.xpm"
#include "ui/pictures/new.xpm"
#include "ui/pictures/new@2x.xpm"
#include "ui/pictures/notebook.xpm"
#include "ui/pictures/notebook@2x.xpm"
#include "ui/pictures/save.xpm"
#include "ui/pictures/save@2x.xpm"
#include "ui/pictures/shortcut.xpm"
#include "ui/pictures/shortcut@2x.xpm"
#include "ui/pictures/version.xpm"
#include "ui/pictures/version@2x.xpm"
#include "ui/qt/pictures/PictureEngine.h"

namespace torvela {
namespace {

using Xpm = const char* const*;

struct Forms {
    PictureName name;
    Xpm single;
    Xpm twice;
};

// Found by name, so the order of the rows is free; a name without a row gets a null icon.
constexpr Forms kForms[] = {
    {PictureName::Globe, globe_xpm, globe_2x_xpm},
    {PictureName::Notebook, notebook_xpm, notebook_2x_xpm},
    {PictureName::Copy, copy_xpm, copy_2x_xpm},
    {PictureName::New, new_xpm, new_2x_xpm},
    {PictureName::Delete, delete_xpm, delete_2x_xpm},
    {PictureName::Save, save_xpm, save_2x_xpm},
    {PictureName::Clear, clear_xpm, clear_2x_xpm},
    {PictureName::Shortcut, shortcut_xpm, shortcut_2x_xpm},
    {PictureName::Version, version_xpm, version_2x_xpm},
};

}  // namespace

QIcon Picture(PictureName name) {
    const auto* forms = std::find_if(std::begin(kForms), std::end(kForms),
                                     [name](const Forms& f) { return f.name == name; });
    if (forms == std::end(kForms)) {
        return {};
    }
    // The icon takes ownership of the engine, so nothing here deletes it.
    return QIcon(new PictureEngine(name, QPixmap(forms->single), QPixmap(forms->twice)));
}

}  // namespace torvela
