/*
 * Paints each small picture as flat filled shapes laid back to front, so a later shape covers an
 * earlier one. DrawnForm sets up a transparent image, a painter and a canvas, and Draw picks the
 * drawing by name. A drawing builds its shapes through the canvas, which turns units into device
 * pixels, and places its details in the inside that Outlined hands back. The clip is state held by
 * the canvas, so a drawing that sets one lifts it before it ends.
 */
#include "ui/qt/pictures/Drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QTransform>

#include "ui/qt/pictures/PictureCanvas.h"

// The vector forms follow the 32-pixel forms, in their units and their colours.
namespace torvela {
namespace {

// The balloon of the copy buttons, which the clear button crosses out.
void DrawBalloon(PictureCanvas& canvas) {
    const QColor outline(0xC8, 0x5A, 0x00);
    const QColor paper(0xFF, 0xF4, 0xCC);
    const QColor dash(0xF0, 0x8A, 0x14);
    QPainterPath body;
    body.addRoundedRect(QRectF(canvas.Span(1, 2, 31, 23)), canvas.Length(5), canvas.Length(5));
    const QPainterPath tail = canvas.Polygon({{5, 18}, {14, 18}, {14, 22}, {6, 30}, {5, 30}});
    // The tail starts at y 18, inside the body that runs to 23, so the union has one contour and
    // no outline crosses the joint.
    canvas.Outlined(body.united(tail), 1, outline, paper);
    // Three rows of dashes, one apart from the next as the first is from the second.
    struct Dash {
        // A width of zero marks an empty slot: the last row has two dashes, not three.
        double left;
        double width;
    };
    const Dash rows[3][3] = {
        {{6, 6}, {14, 7}, {23, 3}}, {{6, 3}, {11, 8}, {21, 5}}, {{6, 8}, {16, 6}, {0, 0}}};
    // Rounded to pixels once and then multiplied, so the rows stay evenly apart at every side.
    const int step = canvas.Length(4);
    for (int row = 0; row < 3; ++row) {
        for (const Dash& d : rows[row]) {
            if (d.width > 0) {
                canvas.Fill(canvas.Box(d.left, 5, d.width, 2).translated(0, row * step), dash);
            }
        }
    }
}

void DrawCopy(PictureCanvas& canvas) {
    DrawBalloon(canvas);
}

void DrawClear(PictureCanvas& canvas) {
    // Drawn outside the mirrored part: the balloon's tail hangs on the left, and mirroring would
    // copy it to the right.
    DrawBalloon(canvas);
    // Two bars corner to corner, mirrored, with square ends.
    canvas.Mirrored(Qt::Horizontal, [](PictureCanvas& cross) {
        // Measured along the square's edges, not across the bar: the sides lie 3.5 either way of
        // the diagonal, so the bar is 7 / sqrt(2), about 4.95 units, thick.
        constexpr double kWidth = 3.5;
        const QPainterPath down = cross.Polygon({{1, 1},
                                                 {1 + kWidth, 1},
                                                 {31, 31 - kWidth},
                                                 {31, 31},
                                                 {31 - kWidth, 31},
                                                 {1, 1 + kWidth}});
        // The same corners with x replaced by 32 - x, so 4.5 becomes 27.5.
        const QPainterPath up = cross.Polygon({{31, 1},
                                               {31, 1 + kWidth},
                                               {1 + kWidth, 31},
                                               {1, 31},
                                               {1, 31 - kWidth},
                                               {31 - kWidth, 1}});
        cross.Outlined(down.united(up), 1, QColor(0x5A, 0x00, 0x00), QColor(0xE4, 0x1B, 0x17));
    });
}

// The top row of a box's inside, in the colour of the light.
void LightTop(PictureCanvas& canvas, const QPainterPath& inside, const QColor& light) {
    // Works from the bounding box, so it suits the upright rectangles of the rim and the grip; on
    // a slanted shape the row would spill outside, which is why the lid is lit through a clip
    // instead.
    const QRect box = inside.boundingRect().toRect();
    canvas.Fill(QRect(box.left(), box.top(), box.width(), canvas.Length(1)), light);
}

void DrawDelete(PictureCanvas& canvas) {
    const QColor outline(0x26, 0x26, 0x26);
    const QColor shine(0xF0, 0xF2, 0xF2);
    const QColor metal(0xCD, 0xD0, 0xD0);
    const QColor bin(0xA9, 0xAD, 0xAD);
    const QColor shade(0x7E, 0x83, 0x83);

    // The bin, narrowing to its foot, its right side in shade.
    const QPainterPath inside =
        canvas.Outlined(canvas.Polygon({{6, 20}, {26, 20}, {24, 32}, {8, 32}}), 1, outline, bin);
    // The shade reaches x 26 down to y 32, where the bin has narrowed to 24; the clip trims it to
    // the slope and keeps the outline uncovered.
    canvas.Clip(inside);
    const QRect right = canvas.Span(22, 20, 26, 32);
    canvas.Fill(right, shade);
    // Three green stripes, each a light and a dark column, evenly apart.
    const QRect stripe = canvas.Box(9, 21, 1, 8);
    // The dark column is offset by the light one's width in pixels, so the two touch without a
    // gap. At 32 pixels the light columns stand at 9, 14 and 19, the dark ones at 10, 15 and 20.
    for (int i = 0; i < 3; ++i) {
        const QRect light = stripe.translated(i * canvas.Length(5), 0);
        canvas.Fill(light, QColor(0x2F, 0xA8, 0x3A));
        canvas.Fill(light.translated(light.width(), 0), QColor(0x1C, 0x6E, 0x24));
    }
    // The rim and lid lie above the bin and would be cut away if its clip stayed.
    canvas.Clip({});

    // The rim over the bin's mouth.
    const QRect rim = canvas.Span(4, 15, 28, 20);
    LightTop(canvas, canvas.Outlined(canvas.Rect(rim), 1, outline, metal), shine);

    // The lid, ajar: its handle, then the lid rising to the right, lit along its top.
    const QPainterPath grip =
        canvas.Outlined(canvas.Rect(canvas.Span(12, 4, 18, 8)), 1, outline, metal);
    LightTop(canvas, grip, shine);
    // Must follow the grip: the lid's upper edge passes y 7.7 at x 12 and 6.3 at x 18, above the
    // grip's foot at 8, so it hides that foot and the two join.
    const QPainterPath lid = canvas.Outlined(
        canvas.Polygon({{2, 10}, {30, 3.5}, {30, 8.5}, {2, 15}}), 1, outline, metal);
    canvas.Clip(lid);
    canvas.Fill(canvas.Polygon({{2, 10}, {30, 3.5}, {30, 6}, {2, 12.5}}), shine);
    canvas.Clip({});
}

void DrawGlobe(PictureCanvas& canvas) {
    const QPainterPath sea = canvas.Outlined(canvas.Ellipse(canvas.Span(0, 0, 26, 26)), 1,
                                             QColor(0x0B, 0x25, 0x58), QColor(0x22, 0x66, 0xCC));
    // Land and shading run up to the globe's edge or past it; the clip keeps its dark outline
    // whole.
    canvas.Clip(sea);
    const QColor land(0x3D, 0xB5, 0x3D);
    canvas.Fill(canvas.Polygon({{7, 3},
                                {12, 3.5},
                                {15, 6},
                                {15, 9},
                                {12, 11},
                                {11, 14},
                                {12, 17},
                                {13, 20},
                                {11, 23},
                                {9, 23},
                                {7, 19},
                                {5, 15},
                                {2, 13},
                                {1.5, 9},
                                {3, 5.5}}),
                land);
    canvas.Fill(
        canvas.Polygon({{19, 4.5}, {22, 5.5}, {25, 10}, {25, 15}, {22, 17}, {17, 11}, {16, 7}}),
        land);
    // The glint goes over the land, as does the crescent after it: the sea less a circle set
    // towards the upper left, which leaves the lower right edge.
    canvas.Fill(canvas.Ellipse(canvas.Span(3, 5, 7, 10)), QColor(0x8E, 0xC6, 0xF6));
    // The side away from the light.
    canvas.Fill(sea.subtracted(canvas.Ellipse(canvas.Span(-3, -3, 24, 24))),
                QColor(0x1A, 0x4F, 0xA8));
    // The pointer reaches down to y 31, past the globe's foot at 26.
    canvas.Clip({});

    // The pointer, its tip on the globe.
    canvas.Outlined(
        canvas.Polygon(
            {{16, 11.5}, {28, 23.5}, {23, 23.5}, {26.5, 30}, {24, 31}, {20.5, 25}, {16, 29.5}}),
        1, QColor(0x3C, 0x00, 0x00), QColor(0xE8, 0x20, 0x1C));
}

void DrawNew(PictureCanvas& canvas) {
    canvas.Fill(canvas.Span(0, 9, 32, 23), QColor(0x14, 0x14, 0x14));
    // The letters, stems of one width and height.
    QPainterPath letters;
    // Stems 2 and 8 belong to the N, 12 to the E, 20 and 28 to the W.
    for (const double stem : {2.0, 8.0, 12.0, 20.0, 28.0}) {
        letters.addRect(QRectF(canvas.Box(stem, 10, 2, 10)));
    }
    letters.addPath(
        canvas.Polygon({{2, 10}, {4.5, 10}, {10, 18.5}, {10, 20}, {7.5, 20}, {2, 11.5}}));
    for (const double bar : {10.0, 18.0}) {
        letters.addRect(QRectF(canvas.Box(12, bar, 6, 2)));
    }
    letters.addRect(QRectF(canvas.Box(12, 14, 5, 2)));
    letters.addPath(canvas.Polygon({{24, 14}, {26, 14}, {22, 20}, {20, 20}}));
    letters.addPath(canvas.Polygon({{24, 14}, {26, 14}, {30, 20}, {28, 20}}));
    // The strokes of a letter overlap. Under the default odd-even rule a doubly covered spot, such
    // as the N's diagonal over its stem, would become a hole; the pieces all run the same way
    // round, so winding fills it.
    letters.setFillRule(Qt::WindingFill);
    // Each letter casts its shadow to the lower right.
    const int shift = canvas.Length(1);
    canvas.Fill(letters.translated(shift, shift), QColor(0xB8, 0x8A, 0x00));
    canvas.Fill(letters, QColor(0xFF, 0xE2, 0x1A));
}

void DrawNotebook(PictureCanvas& canvas) {
    const QColor outline(0x4A, 0x24, 0x04);
    const QPainterPath cover = canvas.Outlined(canvas.Rect(canvas.Span(6, 1, 30, 31)), 1, outline,
                                               QColor(0xF2, 0x8C, 0x1E));
    const QRect inside = cover.boundingRect().toRect();
    const int spine = canvas.Length(3);
    // QRect::right() is the last column inside, hence the + 1. At 32 pixels the inside spans
    // columns 7 to 28, and the spine takes 26 to 28.
    canvas.Fill(QRect(inside.right() + 1 - spine, inside.top(), spine, inside.height()),
                QColor(0xD0, 0x6A, 0x0A));
    canvas.Fill(QRect(inside.left(), inside.top(), inside.width(), canvas.Length(2)),
                QColor(0xFF, 0xC0, 0x70));
    const QRect line = canvas.Box(12, 8, 12, 1);
    for (int i = 0; i < 5; ++i) {
        canvas.Fill(line.translated(0, i * canvas.Length(4)), outline);
    }
    // Five rings alike, evenly apart, each wired into the cover.
    const int step = canvas.Length(5.5);
    const QRect ring = canvas.Box(0, 2.5, 7, 5);
    const QRect shade = canvas.Box(2.5, 4.5, 2, 1);
    const QRect wire = canvas.Box(7, 4.5, 3, 1);
    for (int i = 0; i < 5; ++i) {
        const int down = i * step;
        canvas.Outlined(canvas.Ellipse(ring.translated(0, down)), 1, outline,
                        QColor(0xE8, 0xE8, 0xE8));
        canvas.Fill(shade.translated(0, down), QColor(0x9A, 0x9A, 0x9A));
        canvas.Fill(wire.translated(0, down), outline);
    }
}

void DrawSave(PictureCanvas& canvas) {
    const QColor outline(0x08, 0x13, 0x3A);
    const QPainterPath board = canvas.Outlined(canvas.Rect(canvas.Span(1, 1, 26, 31)), 1, outline,
                                               QColor(0x22, 0x42, 0x8F));
    const QRect inside = board.boundingRect().toRect();
    canvas.Fill(QRect(inside.left(), inside.top(), inside.width(), canvas.Length(2)),
                QColor(0x31, 0x58, 0xB0));
    canvas.Fill(canvas.Span(5, 5, 22, 28), QColor(0xFF, 0xFF, 0xFF));
    // Rows of text, long and short, evenly apart.
    for (int i = 0; i < 6; ++i) {
        // Every third row, i = 2 and i = 5, is the short one.
        canvas.Fill(canvas.Box(7, 8, i % 3 == 2 ? 8 : 12, 1).translated(0, i * canvas.Length(3)),
                    QColor(0x8A, 0x8A, 0x8A));
    }

    // The pencil, drawn lying along x from its point and turned to rise to the right; half its
    // width either side.
    constexpr double kHalf = 3.5;
    // Qt applies the later call first: a point is turned about the pencil's tip, then moved, so
    // the tip lands on (16, 28). With y pointing down, -45 degrees rises to the right, and the far
    // end at x 21.5 lands near (31.2, 12.8).
    QTransform turn;
    turn.translate(16, 28);
    turn.rotate(-45);
    // Turns a box while still in units and converts it to pixels last, so all parts share one
    // transform and their common edges agree.
    const auto part = [&](const QRectF& box) {
        QPainterPath p;
        p.addPolygon(turn.map(QPolygonF(box)));
        p.closeSubpath();
        return canvas.Path(p);
    };
    QPainterPath point;
    point.addPolygon(turn.map(QPolygonF({{0, 0}, {7, -kHalf}, {7, kHalf}})));
    point.closeSubpath();
    const QPainterPath wood = canvas.Path(point);
    const QPainterPath dark = part(QRectF(7, -kHalf, 10.5, kHalf));
    const QPainterPath light = part(QRectF(7, 0, 10.5, kHalf));
    const QPainterPath eraser = part(QRectF(17.5, -kHalf, 4, 2 * kHalf));
    // The union gives one contour around the whole pencil. Its fill is the wood's colour, which
    // stays in sight at the point because the parts painted next begin at x 7.
    const QPainterPath pencil = canvas.Outlined(wood.united(dark).united(light).united(eraser), 1,
                                                QColor(0x0E, 0x3F, 0x12), QColor(0xF2, 0xD2, 0x9A));
    canvas.Clip(pencil);
    canvas.Fill(dark, QColor(0x1F, 0x8A, 0x2E));
    canvas.Fill(light, QColor(0x38, 0xB8, 0x48));
    canvas.Fill(eraser, QColor(0xF0, 0x8C, 0xA0));
    canvas.Clip({});
}

void DrawShortcut(PictureCanvas& canvas) {
    const QPainterPath arrow = canvas.Polygon({{20, 2},
                                               {30, 2},
                                               {30, 23},
                                               {28, 25},
                                               {12, 25},
                                               {12, 31.5},
                                               {0.5, 20},
                                               {12, 8.5},
                                               {12, 15},
                                               {20, 15}});
    const QPainterPath inside =
        canvas.Outlined(arrow, 1, QColor(0x0A, 0x2A, 0x6E), QColor(0x2E, 0x6F, 0xE6));
    // Lit along the edges that face the upper left.
    const int shift = canvas.Length(2);
    // Taking away the same shape moved right and down leaves a band two units wide along the upper
    // and left edges.
    canvas.Fill(inside.subtracted(inside.translated(shift, shift)), QColor(0x8E, 0xC0, 0xFF));
}

void DrawVersion(PictureCanvas& canvas) {
    const QColor ink(0x10, 0x10, 0x10);
    // Three lines from the mouthpiece, the outer two mirrored.
    canvas.Mirrored(Qt::Vertical, [&ink](PictureCanvas& lines) {
        // Just the upper slanted stroke is drawn; mirroring adds its twin from (1.5, 27.5) to
        // (8.5, 20.5). The middle line spans 15 to 17, even about the middle at 16, so its halves
        // meet.
        lines.Fill(lines.Band({1.5, 4.5}, {8.5, 11.5}, 2.5), ink);
        lines.Fill(lines.Span(0, 15, 6, 17), ink);
    });

    const QColor outline(0x4E, 0x33, 0x00);
    const QColor orange(0xE0, 0x9A, 0x00);
    canvas.Outlined(canvas.Rect(canvas.Span(7, 14, 11.5, 18)), 1, outline, orange);
    // Traced in units, symmetric about y 16. It starts at x 11 and is painted after the mouthpiece
    // that ends at 11.5, so it covers the seam.
    QPainterPath horn(QPointF(11, 13));
    horn.cubicTo(17, 13, 22, 8, 26, 1.5);
    horn.cubicTo(29, 1.5, 31.5, 8, 31.5, 16);
    horn.cubicTo(31.5, 24, 29, 30.5, 26, 30.5);
    horn.cubicTo(22, 24, 17, 19, 11, 19);
    horn.closeSubpath();
    const QPainterPath inside =
        canvas.Outlined(canvas.Path(horn), 1, outline, QColor(0xFF, 0xD6, 0x1F));
    canvas.Clip(inside);
    // The shade box is far larger than the horn and relies on the clip. The dark mouth comes after
    // it, or its lower part would turn orange.
    canvas.Fill(canvas.Span(0, 19, 32, 32), orange);
    canvas.Fill(canvas.Ellipse(canvas.Span(25.5, 4, 32, 29)), QColor(0xA8, 0x5A, 0x00));
    canvas.Fill(canvas.Box(11, 14, 11, 2), QColor(0xFF, 0xF3, 0x9A));
    canvas.Clip({});
}

}  // namespace

void Draw(PictureName name, PictureCanvas& canvas) {
    // There is no default: a value without a case draws nothing. Nothing is erased first, so the
    // caller supplies the background.
    switch (name) {
        case PictureName::Globe:
            return DrawGlobe(canvas);
        case PictureName::Notebook:
            return DrawNotebook(canvas);
        case PictureName::Copy:
            return DrawCopy(canvas);
        case PictureName::New:
            return DrawNew(canvas);
        case PictureName::Delete:
            return DrawDelete(canvas);
        case PictureName::Save:
            return DrawSave(canvas);
        case PictureName::Clear:
            return DrawClear(canvas);
        case PictureName::Shortcut:
            return DrawShortcut(canvas);
        case PictureName::Version:
            return DrawVersion(canvas);
    }
}

QImage DrawnForm(PictureName name, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the drawings leave much of the square
    // untouched.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is returned, since a painter must not
        // outlive or still be active on the image it draws to.
        QPainter painter(&image);
        PictureCanvas canvas(painter, side);
        Draw(name, canvas);
    }
    return image;
}

}  // namespace torvela
