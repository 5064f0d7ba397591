/*
 * Builds the radial gradient for the dark-shadow spin box's inner shadow.
 */
#include "orvellib/style/complex/SpinBoxShadow.h"

#include <algorithm>

namespace Orvel::Style {

std::optional<QRadialGradient> spinBoxShadowGradient(const QRectF& frame, double alpha)
{
    const double x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    if (w <= 0 || h <= 0)
        return std::nullopt;
    const auto shade = [alpha](double factor) {
        QColor color(Qt::black);
        color.setAlphaF(alpha * factor);
        return color;
    };
    QRadialGradient gradient(QPointF(x + w + 1, y + 1), w);
    // Stays solid out to half the shorter side, as a share of the radius w. A 100 by 24 frame
    // gives t of 0.12, with further stops at 0.296 and 0.824. Since min ≤ w, t never passes 0.5.
    const double t = std::max(0.0, std::min(w, h)) * 0.5 / w;
    gradient.setColorAt(0, shade(1));
    gradient.setColorAt(t, shade(1));
    gradient.setColorAt(t + 0.2 * (1 - t), shade(0.9));
    gradient.setColorAt(t + 0.8 * (1 - t), shade(0.1));
    gradient.setColorAt(1, shade(0));
    return gradient;
}

}  // namespace Orvel::Style
