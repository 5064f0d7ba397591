/*
 * Ranks a dock by kind; a floating dock is also a line dock, so it gets 1 as well.
 */
#include "orvellib/gui/docks/DockSortKey.h"

#include "orvellib/gui/docks/DockPanelGroup.h"
#include "orvellib/gui/docks/LineDock.h"

namespace Orvel::GUI {

int dockSortKey(const BaseDock* dock)
{
    if (qobject_cast<const LineDock*>(dock))
        return 1;
    if (qobject_cast<const DockPanelGroup*>(dock))
        return 10;
    return 100;
}

}  // namespace Orvel::GUI
