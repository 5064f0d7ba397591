/*
 * Works out UI scale factors. roundUIScale rounds a scale to quarters up to 2 and to halves above
 * 2. screenFactor caps the scale by the size of the primary screen's virtual desktop.
 * defaultUIScale starts from the logical DPI and keeps a static limit that, after the first call,
 * can only stay or shrink toward the screen factor. usableUIScale turns a stored scale into one
 * inside that cap and [1, 3].
 */
#include "orvellib/style/support/UIScale.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Orvel::Style {

double roundUIScale(double scale)
{
    if (scale > 2.0)
        return int(scale * 2.0 + 0.5) * 0.5;
    const double quarters = scale * 4.0;
    // Up to 2, the scale is rounded to quarters: 1.3 gives int(5.2 + 0.5) = 5, so 1.25. copysign
    // makes negative values round away from zero too.
    return int(quarters + std::copysign(0.5, quarters)) * 0.25;
}

double screenFactor(const QSize& virtualDesktop)
{
    // For example, 1920×1080 gives min(2.16, 2.133) = 2.133, which is rounded to halves and
    // becomes 2.0.
    const double factor = std::clamp(std::min(virtualDesktop.height() / 500.0, virtualDesktop.width() / 900.0),
                                     minimumUIScale, maximumUIScale);
    return roundUIScale(factor);
}

double screenFactor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screenFactor(screen->virtualSize()) : 1.0;
}

double nextUIScaleLimit(double limit, double screenFactor)
{
    return std::min(screenFactor, std::max(limit, 1.0));
}

double defaultUIScale()
{
    // GUI thread only, like everything that touches screens.
    static double limit = -1.0;
    if (limit < 0.0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // The logical DPI is truncated before dividing. For example, 96 dpi gives 1.333, which is
        // later rounded to 1.25.
        limit = screen ? int(screen->logicalDotsPerInch()) / 72.0 : 1.0;
    }
    limit = nextUIScaleLimit(limit, screenFactor());
    return roundUIScale(limit);
}

double usableUIScale(double scale)
{
    // A non-finite, zero or negative stored scale falls back to the default.
    if (!std::isfinite(scale) || scale <= 0.0)
        scale = defaultUIScale();
    return std::clamp(std::min(scale, screenFactor()), minimumUIScale, maximumUIScale);
}

}  // namespace Orvel::Style
