/*
 * Adds the title bar's height to a layout's top margin; each call adds it again, so it belongs
 * once per layout.
 */
#include "orvellib/gui/dialogs/TitleBarMargin.h"

#include "orvellib/gui/dialogs/TitleBarBits.h"

#include <QLayout>

namespace Orvel::GUI {

void addTitleBarMargin(QLayout* layout, int titleBits)
{
    // Bits such as DragMove|EdgeResize alone (0x03) leave the margins as they are.
    if (!layout || (titleBits & titleBarRoomBits) == 0)
        return;
    QMargins margins = layout->contentsMargins();
    margins.setTop(margins.top() + titleBarHeight);
    layout->setContentsMargins(margins);
}

}  // namespace Orvel::GUI
