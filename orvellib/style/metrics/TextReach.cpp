#include "orvellib/style/metrics/TextReach.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace Orvel::Style {

int leftAlignedTextReach(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const qreal spill = 1;
    return int(std::ceil(std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + spill)));
}

}  // namespace Orvel::Style
