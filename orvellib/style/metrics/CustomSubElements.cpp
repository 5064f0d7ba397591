/*
 * Looks up a colour selector sub-element numbered 1 to 10 in the classic square table and scales
 * its position, and its size only where the entry says so. Any other number gives an empty
 * rectangle.
 */
#include "orvellib/style/metrics/SubElementGeometry.h"

#include "orvellib/style/metrics/MetricValues.h"
#include "orvellib/style/support/ScaledValues.h"

namespace Orvel::Style {

QRect customSubElementRect(int n, double scale, bool modern)
{
    if (n < 1 || n > 10)
        return QRect();
    const Metrics::SubElementSquare& square = Metrics::classicSelectorSquares[n];
    // Only element 10 on the modern level takes its own x.
    const int x = n == 10 && modern ? Metrics::modernCornerMarkX : square.x;
    const int width = square.scaledSize ? Scaled::trunc(square.width, scale) : square.width;
    const int height = square.scaledSize ? Scaled::trunc(square.height, scale) : square.height;
    return QRect(Scaled::trunc(x, scale), Scaled::trunc(square.y, scale), width, height);
}

}  // namespace Orvel::Style
