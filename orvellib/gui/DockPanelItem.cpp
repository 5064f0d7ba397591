/*
 * Lays out a dock panel's content widget while keeping the panel itself as the owner.
 */
#include "orvellib/gui/DockPanelItem.h"

#include "orvellib/gui/DockPanel.h"

namespace Orvel::GUI {

DockPanelItem::DockPanelItem(DockPanel* panel)
    : QWidgetItem(panel->contentWidget())
    , owner(panel)
{
}

}  // namespace Orvel::GUI
