#include "ui/qt/main/WindowlessPainter.h"

#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <algorithm>

#include "ui/main/MainLayout.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Twips.h"

namespace torvela {
namespace {

using main_layout::Element;

// The device pixels a separator's line covers, in logical pixels. The pair meets on the line's
// own coordinate, the dark band before it and the light band after, each one logical pixel
// rounded to whole device pixels: at 1x and 2x the rows a pen would leave in sight, and at every
// other scale two bands of one height rather than a pen's halves of a pixel.
QRectF LineBand(const main_layout::Line& line, qreal scale) {
    const int band = std::max(1, qRound(scale));
    const auto device = [scale](int twips) { return qRound(TwipsToPixels(twips) * scale); };
    const int meet = line.y1 == line.y2 ? device(line.y1) : device(line.x1);
    const int from = line.light ? meet : meet - band;
    QRect rect;
    if (line.y1 == line.y2) {
        const int begin = device(std::min(line.x1, line.x2));
        rect = QRect(begin, from, device(std::max(line.x1, line.x2)) - begin, band);
    } else {
        const int begin = device(std::min(line.y1, line.y2));
        rect = QRect(from, begin, band, device(std::max(line.y1, line.y2)) - begin);
    }
    return QRectF(rect.x() / scale, rect.y() / scale, rect.width() / scale, rect.height() / scale);
}

void PaintLine(QPainter& painter, const QPalette& palette, const main_layout::Line& line) {
    const QPaintDevice* device = painter.device();
    painter.fillRect(LineBand(line, device != nullptr ? device->devicePixelRatio() : 1.0),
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
