#include "ui/qt/main/WindowlessPainter.h"

#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <algorithm>
#include <cstdlib>

#include "ui/main/MainLayout.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Twips.h"

namespace torvela {
namespace {

using main_layout::Element;

// The whole logical pixels a line `width` pixels thick covers, the odd one on the top or left
// side of its own row or column. A pen centres its width on the line, which puts the light line
// in the middle of its dark partner: only rounding at 1x left the dark row on top. Whole logical
// pixels map onto whole device pixels, in the same order, at every scale.
QRect LineBand(const main_layout::Line& line, int width) {
    const QPoint a(TwipsToPixels(line.x1), TwipsToPixels(line.y1));
    const QPoint b(TwipsToPixels(line.x2), TwipsToPixels(line.y2));
    const int before = width / 2;
    if (a.y() == b.y()) {
        return QRect(std::min(a.x(), b.x()), a.y() - before, std::abs(b.x() - a.x()), width);
    }
    return QRect(a.x() - before, std::min(a.y(), b.y()), width, std::abs(b.y() - a.y()));
}

void PaintLine(QPainter& painter, const QPalette& palette, const main_layout::Line& line) {
    // The light line is one pixel wide, its dark partner two, so one row of each shows.
    painter.fillRect(LineBand(line, line.light ? 1 : 2),
                     palette.color(line.light ? QPalette::Light : QPalette::Dark));
}

void PaintHighlight(QPainter& painter, const QPalette& palette, const QtShape& highlight) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::Highlight));
    painter.drawRoundedRect(highlight.Rect(), 3, 3);
    painter.setBrush(Qt::NoBrush);
}

void PaintLabel(QPainter& painter, const QPalette& palette, const QRegion& exposed) {
    const QRect rect = TwipsRect(main_layout::kSecretLabel);
    // The status bar normally covers the label: laying its text out would load a font size for
    // nothing at every paint.
    if (!exposed.intersects(rect)) {
        return;
    }
    painter.setFont(GothicFont(8.25));
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(rect, Qt::AlignLeft,
                     QString::fromUtf8(main_layout::kSecretText.data(),
                                       static_cast<qsizetype>(main_layout::kSecretText.size())));
}

}  // namespace

QRect ButtonRect(const Image& button) {
    return TwipsRect(button.Left(), button.Top(), main_layout::kButtonSize,
                     main_layout::kButtonSize);
}

void PaintWindowless(QPainter& painter, const QRegion& exposed, const QPalette& palette,
                     const PerButton<QtImage>& buttons, const QtShape& highlight) {
    for (const main_layout::PaintStep& step : main_layout::kPaintOrder) {
        const std::size_t index = step.index;
        switch (step.element) {
            case Element::Line:
                PaintLine(painter, palette, main_layout::kLines[index]);
                break;
            case Element::Highlight:
                PaintHighlight(painter, palette, highlight);
                break;
            case Element::Button:
                buttons[index].Picture().paint(&painter, ButtonRect(buttons[index]));
                break;
            case Element::Label:
                PaintLabel(painter, palette, exposed);
                break;
        }
    }
}

}  // namespace torvela
