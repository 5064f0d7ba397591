/*
 * Wraps a panel's content widget as a layout item and keeps the panel it came from.
 */
#include "orvellib/gui/docks/DockPanelItem.h"

#include "orvellib/gui/docks/DockPanel.h"

namespace Orvel::GUI {

DockPanelItem::DockPanelItem(DockPanel* panel)
    : QWidgetItem(panel->contentWidget())
    , owner(panel)
{
}

}  // namespace Orvel::GUI
