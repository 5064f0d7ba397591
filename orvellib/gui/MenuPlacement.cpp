/*
 * Moves a popup only left or up, never right or down. For example, right edge 99, width 30 and x
 * 80 give x 70.
 */
#include "orvellib/gui/MenuPlacement.h"

namespace Orvel::GUI {

QPoint menuPopupPosition(QPoint wanted, QSize size, const QRect& available)
{
    QPoint pos = wanted;
    if (pos.x() + size.width() - 1 > available.right())
        pos.setX(available.right() - size.width() + 1);
    if (pos.y() + size.height() - 1 > available.bottom())
        pos.setY(available.bottom() - size.height() + 1);
    return pos;
}

}  // namespace Orvel::GUI
