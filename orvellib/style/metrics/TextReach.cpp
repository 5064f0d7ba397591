/*
 * Measures a text's advance and its ink box widened by one pixel each side, and rounds the later
 * of advance and ink right edge up to whole pixels.
 */
#include "orvellib/style/metrics/TextReach.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace Orvel::Style {

TextExtent textExtent(const QFontMetricsF& metrics, const QString& text)
{
    const qreal spill = 1;
    const QRectF ink = metrics.boundingRect(text);
    return {metrics.horizontalAdvance(text), ink.left() - spill, ink.right() + spill};
}

int leftAlignedTextReach(const TextExtent& extent)
{
    // Example: an advance of 10.2 with an ink right edge of 11.4 reaches 12.
    return int(std::ceil(std::max(extent.advance, extent.inkRight)));
}

int leftAlignedTextReach(const QFont& font, const QString& text)
{
    return leftAlignedTextReach(textExtent(QFontMetricsF(font), text));
}

}  // namespace Orvel::Style
