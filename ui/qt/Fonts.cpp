#include "ui/qt/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace torvela {
namespace {

// Only the families this machine has: Qt searches fallbacks for a missing family at every
// first use of the font and at every text layout that asks for it.
QStringList GothicFamilies() {
    static const QStringList families = [] {
        const QStringList wanted = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")};
        QStringList present;
        for (const QString& family : wanted) {
            if (QFontDatabase::hasFamily(family)) {
                present.append(family);
            }
        }
        return present.isEmpty() ? wanted : present;
    }();
    return families;
}

}  // namespace

QFont GothicFont(qreal points) {
    QFont font;
    font.setFamilies(GothicFamilies());
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace torvela
