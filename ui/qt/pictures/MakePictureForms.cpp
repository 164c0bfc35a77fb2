// Makes every form of the program's pictures that a start can ask for, as pixels, so that none
// is drawn while the program starts (ui/qt/pictures/PictureForms.h):
//
//   make_picture_forms OUT.bin OUT.h
//
// OUT.bin holds the forms end to end, each ARGB32 premultiplied as a pixmap holds it; OUT.h says
// where each lies. The hand-drawn forms are read from their XPM arrays, the rest drawn from the
// vector forms, exactly as the program would at run time; images only, so no display and no
// platform plugin is needed.
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "generated/IconSizes.h"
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
#include "ui/qt/pictures/Drawings.h"

namespace {

using torvela::PictureName;
using Xpm = const char* const*;

struct Picture {
    PictureName name;
    const char* id;
    Xpm single;
    Xpm twice;
    bool windowIcon;  // also a window's icon, offered at every installed size
};

const Picture kPictures[] = {
    {PictureName::Globe, "Globe", globe_xpm, globe_2x_xpm, true},
    {PictureName::Notebook, "Notebook", notebook_xpm, notebook_2x_xpm, true},
    {PictureName::Copy, "Copy", copy_xpm, copy_2x_xpm, false},
    {PictureName::New, "New", new_xpm, new_2x_xpm, false},
    {PictureName::Delete, "Delete", delete_xpm, delete_2x_xpm, false},
    {PictureName::Save, "Save", save_xpm, save_2x_xpm, false},
    {PictureName::Clear, "Clear", clear_xpm, clear_2x_xpm, false},
    {PictureName::Shortcut, "Shortcut", shortcut_xpm, shortcut_2x_xpm, false},
    {PictureName::Version, "Version", version_xpm, version_2x_xpm, false},
};

// A button's side at the scale factors screens and desktops offer.
constexpr int kButtonSides[] = {16, 20, 24, 28, 32, 40, 48};

// What a pixmap of the picture holds at that side.
QImage Form(const Picture& picture, int side) {
    if (side == 16 || side == 32) {
        return QImage(side == 16 ? picture.single : picture.twice)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return torvela::DrawnForm(picture.name, side);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT.bin OUT.h\n", argv[0]);
        return 2;
    }
    std::ofstream bin(argv[1], std::ios::binary);
    std::string index =
        "// Made by ui/qt/pictures/MakePictureForms.cpp: do not edit.\n"
        "#pragma once\n\n"
        "#include <cstddef>\n\n"
        "#include \"ui/pictures/PictureName.h\"\n\n"
        "namespace torvela::picture_forms {\n\n"
        "struct Form {\n"
        "    PictureName name;\n"
        "    int side;\n"
        "    std::size_t offset;  // in the bytes, ARGB32 premultiplied, side * 4 bytes a line\n"
        "};\n\n"
        "inline constexpr Form kForms[] = {\n";
    std::size_t offset = 0;
    for (const Picture& picture : kPictures) {
        std::vector<int> sides(std::begin(kButtonSides), std::end(kButtonSides));
        if (picture.windowIcon) {
            for (const int side : torvela::kIconSizes) {
                if (std::find(sides.begin(), sides.end(), side) == sides.end()) {
                    sides.push_back(side);
                }
            }
        }
        for (const int side : sides) {
            const QImage form = Form(picture, side);
            if (form.isNull() || form.width() != side || form.height() != side ||
                form.bytesPerLine() != side * 4) {
                std::fprintf(stderr, "%s: no form of %s at %d\n", argv[0], picture.id, side);
                return 1;
            }
            const auto size = static_cast<std::size_t>(form.sizeInBytes());
            bin.write(reinterpret_cast<const char*>(form.constBits()),
                      static_cast<std::streamsize>(size));
            index += "    {PictureName::" + std::string(picture.id) + ", " + std::to_string(side) +
                     ", " + std::to_string(offset) + "},\n";
            offset += size;
        }
    }
    index += "};\n\n}  // namespace torvela::picture_forms\n";
    std::ofstream header(argv[2], std::ios::binary);
    header << index;
    if (!bin.flush() || !header.flush()) {
        std::fprintf(stderr, "%s: cannot write %s or %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    return 0;
}
