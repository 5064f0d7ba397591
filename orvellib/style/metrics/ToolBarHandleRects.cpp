/*
 * Computes tool-bar handle rectangles from a widget rectangle and handle extent, one version per
 * drawing level.
 */
#include "orvellib/style/metrics/SubElementGeometry.h"

#include <QMargins>

namespace Orvel::Style {

QRect classicToolBarHandleRect(const QRect& rect, const QMargins& m, int extent, bool horizontal)
{
    // The handle starts at the margins' top-left, ignoring rect's origin; only its size is used.
    // For example, a horizontal bar 30 high with margins 2 and extent 8 gives x 2…9, y 2…29.
    if (horizontal)
        return QRect(QPoint(m.left(), m.top()),
                     QPoint(m.left() + extent - 1, m.top() + (rect.bottom() - rect.top()) - m.bottom()));
    return QRect(QPoint(m.left(), m.top()),
                 QPoint(m.left() + (rect.right() - rect.left()) - m.right(), m.top() + extent - 1));
}

QRect modernToolBarHandleRect(const QRect& rect, int extent, bool horizontal)
{
    // The modern handle starts one pixel in from rect's top-left and runs to its bottom or right
    // edge.
    if (horizontal)
        return QRect(QPoint(rect.left() + 1, rect.top() + 1), QPoint(rect.left() + extent - 1, rect.bottom()));
    return QRect(QPoint(rect.left() + 1, rect.top() + 1), QPoint(rect.right(), rect.top() + extent - 1));
}

}  // namespace Orvel::Style
