/*
 * Turns a picture name into an icon made of two compiled-in XPM arrays, one for each pixel
 * density. FormsOf chooses the pair and Picture builds the icon from it. Each call makes new
 * pixmaps, as nothing is cached here, and QPixmap needs the GUI application object to exist first.
 */
#include "ui/pictures/Pictures.h"

#include <QPixmap>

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

namespace torvela {
namespace {

using Xpm = const char* const*;

// Borrowed pointers to the compiled-in arrays; nothing here frees them.
struct Forms {
    Xpm single;
    Xpm twice;
};

Forms FormsOf(PictureName name) {
    switch (name) {
        case PictureName::Globe:
            return {globe_xpm, globe_2x_xpm};
        case PictureName::Notebook:
            return {notebook_xpm, notebook_2x_xpm};
        case PictureName::Copy:
            return {copy_xpm, copy_2x_xpm};
        case PictureName::New:
            return {new_xpm, new_2x_xpm};
        case PictureName::Delete:
            return {delete_xpm, delete_2x_xpm};
        case PictureName::Save:
            return {save_xpm, save_2x_xpm};
        case PictureName::Clear:
            return {clear_xpm, clear_2x_xpm};
        case PictureName::Shortcut:
            return {shortcut_xpm, shortcut_2x_xpm};
        case PictureName::Version:
            return {version_xpm, version_2x_xpm};
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler can warn
    // when a new name lacks its pair.
    return {nullptr, nullptr};
}

}  // namespace

QIcon Picture(PictureName name) {
    const Forms forms = FormsOf(name);
    // Such a value yields an empty icon, which draws nothing.
    if (forms.single == nullptr) {
        return {};
    }
    QIcon icon(QPixmap(forms.single));
    // QIcon picks the form by size: 16 pixels at a device pixel ratio of 2 need 32, so this one is
    // used unscaled.
    icon.addPixmap(QPixmap(forms.twice));
    return icon;
}

}  // namespace torvela
