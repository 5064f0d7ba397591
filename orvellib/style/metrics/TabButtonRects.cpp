/*
 * Places a close or other button on a tab. Unselected tabs are first resized by the tab-shift
 * metrics. On horizontal tabs the button is centred vertically and placed pad from the left or
 * right end, then mirrored for the layout direction. On vertical tabs it is centred horizontally
 * and placed pad from the top or bottom.
 */
#include "orvellib/style/metrics/SubElementGeometry.h"

#include <QStyle>

#include <cmath>

namespace Orvel::Style {
namespace {

bool isSouth(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedSouth || shape == QTabBar::TriangularSouth;
}

bool isWest(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedWest || shape == QTabBar::TriangularWest;
}

bool isEast(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedEast || shape == QTabBar::TriangularEast;
}

}  // namespace

QRect tabButtonRect(const TabButtonInput& in)
{
    // South tabs shift the other way, so the vertical shift changes sign.
    const int v = isSouth(in.shape) ? -in.shiftVertical : in.shiftVertical;
    const int f = in.shiftHorizontal;
    const bool vertical = isWest(in.shape) || isEast(in.shape);
    int height = in.tab.height();
    int width = in.tab.width();
    if (!in.selected) {
        height += vertical ? -f : v;
        width += isWest(in.shape) ? v : (isEast(in.shape) ? -v : f);
    }
    const int bw = in.button.width();
    const int bh = in.button.height();
    // The midpoints are absolute coordinates, not offsets into the tab.
    const int midHeight = int(std::ceil((height - bh) / 2.0));
    const int midWidth = (width - bw) / 2;
    if (!vertical) {
        const int x = in.leftButton ? in.tab.left() + in.pad : in.tab.right() - in.pad - bw;
        return QStyle::visualRect(in.direction, in.tab, QRect(x, midHeight, bw, bh));
    }
    // A west tab's left button and an east tab's right button sit pad from the tab's bottom edge;
    // the others sit pad from its top.
    const bool atTopEnd = isWest(in.shape) ? in.leftButton : !in.leftButton;
    const int y = atTopEnd ? in.tab.top() + in.tab.height() - in.pad - bh : in.tab.top() + in.pad;
    return QRect(midWidth, y, bw, bh);
}

}  // namespace Orvel::Style
