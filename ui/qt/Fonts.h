#pragma once

#include <QFont>

namespace torvela {

// "ＭＳ ゴシック" at the given size, with IPAGothic serving where that font is missing.
QFont GothicFont(qreal points);

}  // namespace torvela
