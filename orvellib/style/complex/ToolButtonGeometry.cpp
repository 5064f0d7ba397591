#include "orvellib/style/complex/ToolButtonGeometry.h"

#include "orvellib/style/support/ScaledValues.h"

#include <algorithm>
#include <limits>

namespace Orvel::Style {
namespace {

constexpr int wrappedFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;

// How far the classic level lifts a text-only label.
int classicLift(double scale)
{
    return Scaled::roundAway(1.4 * scale);
}

// The modern levels' gap, g = qRound(5 × scale); the label's bottom moves up
// by (g + 1) / 2 and a wrapped label's left edge by g.
int modernGap(double scale)
{
    return Scaled::roundAway(5 * scale);
}

}  // namespace

QRect tabArrowRect(const QRect& button)
{
    if (button.width() >= button.height())
        return button.adjusted(0, 0, -2, -1);
    return button.adjusted(0, 0, -1, -2);
}

QRect cornerMenuIndicatorRect(const QRect& button, int indicatorMetric, double scale)
{
    const int side = indicatorMetric - Scaled::trunc(6, scale);
    const int h = button.height();
    return QRect(QPoint(button.right() - side + 1, h - side), QPoint(button.right(), h - 1));
}

ToolButtonTextLayout shapedTextLayout(const QRect& button, bool textOnly, bool textUnderIcon, bool wrapped,
                                      bool modern, double scale)
{
    ToolButtonTextLayout layout {button, textUnderIcon ? int(Qt::AlignBottom) : int(Qt::AlignCenter)};
    if (!textOnly)
        return layout;
    if (modern) {
        const int g = modernGap(scale);
        layout.rect.setBottom(layout.rect.bottom() - (g + 1) / 2);
        if (wrapped)
            layout.rect.setLeft(layout.rect.left() + g);
    } else {
        layout.rect.translate(0, -classicLift(scale));
    }
    if (wrapped)
        layout.flags = wrappedFlags;
    return layout;
}

QRect aboutButtonTextRect(const QRect& button, double scale)
{
    return button.adjusted(0, 0, 0, -Scaled::trunc(10, scale));
}

int glowReach(double scale)
{
    return Scaled::roundAway(5 * scale);
}

GlowLayout glowLayout(const QRect& button, bool wrapped, bool modern, double scale)
{
    GlowLayout layout;
    if (button.isEmpty())
        return layout;
    const int e = glowReach(scale);
    const int w = button.width();
    const int h = button.height();
    // The classic images are 2e larger than the button; past the int range
    // there is no image to draw into.
    if (qint64(std::max(w, h)) + 2 * qint64(e) > std::numeric_limits<int>::max())
        return layout;
    layout.flags = wrapped ? wrappedFlags : int(Qt::AlignCenter);
    if (modern) {
        layout.imageSize = QSize(w, h);
        layout.textRect = QRect(QPoint(wrapped ? e : 0, 0), QPoint(w - 1, h - 1 - (e + 1) / 2));
        layout.origin = button.topLeft();
    } else {
        const int a = classicLift(scale);
        layout.imageSize = QSize(w + 2 * e, h + 2 * e);
        layout.textRect = QRect(QPoint(e, e - a), QPoint(e + w - 1, e + h - 1 - a));
        layout.origin = button.topLeft() - QPoint(e, e);
    }
    return layout;
}

}  // namespace Orvel::Style
