/*
 * Builds a normal-weight font whose second family serves where the first is not installed.
 */
#include "ui/Fonts.h"

#include <QStringList>

namespace torvela {

QFont GothicFont(qreal points) {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")});
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace torvela
