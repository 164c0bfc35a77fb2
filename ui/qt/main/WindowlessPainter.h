#pragma once

#include <array>

#include "ui/main/Buttons.h"
#include "ui/qt/QtImage.h"
#include "ui/qt/QtShape.h"

class QPainter;
class QPalette;
class QRegion;

namespace torvela {

// Paints the windowless elements of frmMain onto its surface in their fixed order: separators,
// the highlight, the picture buttons and the hidden credit line. Exposed is the region the
// paint event asks for.
void PaintWindowless(QPainter& painter, const QRegion& exposed, const QPalette& palette,
                     const PerButton<QtImage>& buttons, const QtShape& highlight);

// The button's place on the surface, in logical pixels.
QRect ButtonRect(const QtImage& button);

}  // namespace torvela
