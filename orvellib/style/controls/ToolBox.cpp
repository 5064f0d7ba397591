/*
 * Draws a tool box tab's outline: a flat run at the bottom of the outer end, a 45-degree rise to
 * the top and a flat run along the top to the inner end, mirrored for right-to-left layouts. It is
 * drawn in the frame's dark colour, then one pixel lower in the base colour. A non-tool-box option
 * draws nothing and gives false.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/support/DerivedColors.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QPainter>
#include <QStyleOptionToolBox>

namespace Orvel::Style::Controls {

bool toolBoxTabShape(const DrawContext& c)
{
    const auto* box = optionCast<QStyleOptionToolBox>(c.option, 2);
    if (!box)
        return false;
    const QRect& r = box->rect;
    // For a 100 by 20 rect at the origin, left to right: (99,17) to (89,17), then (88,17) to
    // (71,0), then (70,0) to (0,0); each segment starts one pixel past the last one's end.
    const int d = r.width() / 10;
    const int diag = r.height() - 2;
    const bool rightToLeft = box->direction == Qt::RightToLeft;
    const int one = rightToLeft ? 1 : -1;
    const QPoint rightMost = rightToLeft ? QPoint(r.left(), r.bottom() - 2) : QPoint(r.right(), r.bottom() - 2);
    const QPoint rightEdge = rightMost + QPoint(rightToLeft ? d : -d, 0);
    const QPoint leftEdge(rightToLeft ? r.left() + d + diag : r.right() - d - diag, r.top());
    const QPoint leftMost = rightToLeft ? r.topRight() : r.topLeft();
    const PainterStateGuard guard(c.painter, false);
    const QColor colours[] = {frameDarkColor(box->palette), box->palette.color(QPalette::Base)};
    for (int down = 0; down < 2; ++down) {
        const QPoint shift(0, down);
        c.painter->setPen(colours[down]);
        c.painter->drawLine(rightMost + shift, rightEdge + shift);
        c.painter->drawLine(QPoint(rightEdge.x() + one, rightEdge.y()) + shift, leftEdge + shift);
        c.painter->drawLine(QPoint(leftEdge.x() + one, leftEdge.y()) + shift, leftMost + shift);
    }
    return true;
}

}  // namespace Orvel::Style::Controls
