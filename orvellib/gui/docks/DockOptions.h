#pragma once

#include "orvellib/gui/docks/DockFlags.h"

#include <QRect>

#include <memory>

namespace Orvel::GUI {

// A dock zone a dock offers to a dragged floating dock.
struct DockOptions {
    // The area the dock accepted the drag for.
    fDockArea area;
    // Where the zone indicator is shown, in the coordinates of the dock's
    // window (the indicator's parent).
    QRect zoneRect;
    // Where the dropped content goes: the position among the line dock's
    // layout items, or the tab position in a panel group.
    int insertIndex = 0;
};

using PDockOptions = std::shared_ptr<DockOptions>;

}  // namespace Orvel::GUI
