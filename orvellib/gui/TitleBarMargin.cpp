/*
 * Adds titleBarHeight to a layout's top margin when titleBits has any titleBarRoomBits set; a null
 * layout is ignored, and a second call adds the height again.
 */
#include "orvellib/gui/TitleBarMargin.h"

#include "orvellib/gui/TitleBarBits.h"

#include <QLayout>

namespace Orvel::GUI {

void addTitleBarMargin(QLayout* layout, int titleBits)
{
    if (!layout || (titleBits & titleBarRoomBits) == 0)
        return;
    QMargins margins = layout->contentsMargins();
    margins.setTop(margins.top() + titleBarHeight);
    layout->setContentsMargins(margins);
}

}  // namespace Orvel::GUI
