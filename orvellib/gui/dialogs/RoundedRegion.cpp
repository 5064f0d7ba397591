/*
 * Returns the style's rounded mask region for a valid rectangle, otherwise an empty one.
 */
#include "orvellib/gui/dialogs/RoundedRegion.h"

#include "orvellib/style/support/StyleDrawing.h"

namespace Orvel::GUI {

QRegion roundedRegion(const QRect& rect)
{
    return rect.isValid() ? Style::roundedMaskRegion(rect) : QRegion();
}

}  // namespace Orvel::GUI
