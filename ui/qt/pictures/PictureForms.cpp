/*
 * Finds a picture's form in a generated table by name and side, and wraps its pixels, embedded in
 * the program's read-only data, as an image.
 */
#include "ui/qt/pictures/PictureForms.h"

#include <algorithm>
#include <iterator>

#include "generated/PictureFormIndex.h"

// The forms' pixels, as the build made them, read only and never copied.
__asm__(
    ".section .rodata\n"
    ".balign 16\n"
    ".globl torvela_picture_form_bytes\n"
    ".hidden torvela_picture_form_bytes\n"
    "torvela_picture_form_bytes:\n"
    ".incbin \"" TORVELA_PICTURE_FORM_BYTES
    "\"\n"
    ".previous\n");
extern "C" const unsigned char torvela_picture_form_bytes[];

namespace torvela {

QImage PremadeForm(PictureName name, int side) {
    using picture_forms::Form;
    const auto* form =
        std::find_if(std::begin(picture_forms::kForms), std::end(picture_forms::kForms),
                     [&](const Form& f) { return f.name == name && f.side == side; });
    if (form == std::end(picture_forms::kForms)) {
        // PictureEngine takes the null image as its sign to draw the form.
        return {};
    }
    // The image points into the embedded bytes, so they must outlive it. Rows are packed at four
    // bytes a pixel: side 20 gives 80 bytes a row.
    return QImage(torvela_picture_form_bytes + form->offset, side, side, side * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

std::vector<std::pair<PictureName, int>> PremadeForms() {
    std::vector<std::pair<PictureName, int>> forms;
    for (const picture_forms::Form& form : picture_forms::kForms) {
        forms.emplace_back(form.name, form.side);
    }
    return forms;
}

}  // namespace torvela
