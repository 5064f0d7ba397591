/*
 * Paints no drop shadow: the hook ignores every argument and returns false.
 */
#include "orvellib/gui/effects/DropShadow.h"

namespace Orvel::GUI {

bool paintDropShadow(QPainter*, const QRect&, int, int, double)
{
    return false;
}

}  // namespace Orvel::GUI
