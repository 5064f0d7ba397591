/*
 * Decides whether a panel group is suppressed because another group in its line dock claims that
 * dock.
 */
#include "orvellib/gui/docks/GroupVisibility.h"

#include "orvellib/gui/docks/DockPanel.h"
#include "orvellib/gui/docks/DockPanelGroup.h"
#include "orvellib/gui/docks/DockPanelGroupLayout.h"
#include "orvellib/gui/docks/LineDockLayout.h"

#include <algorithm>

namespace Orvel::GUI {
namespace {

bool hasVisiblePanel(const DockPanelGroup& group, bool (DockPanel::*test)() const)
{
    const DockPanelGroupLayout* layout = group.panelLayout();
    if (!layout)
        return false;
    const QList<DockPanel*> panels = layout->visiblePanels();
    // Only visible panels count, and a group without a panel layout has none.
    return std::any_of(panels.begin(), panels.end(), [test](const DockPanel* panel) { return (panel->*test)(); });
}

}  // namespace

bool groupHiddenByRule(const DockPanelGroup& group)
{
    // A group whose own visible panel claims the line or keeps the group shown is never hidden by
    // the rule.
    if (hasVisiblePanel(group, &DockPanel::doesClaimLineDock)
        || hasVisiblePanel(group, &DockPanel::doesKeepGroupShown))
        return false;
    const QWidget* parent = group.parentWidget();
    const auto* line = parent ? qobject_cast<const LineDockLayout*>(parent->layout()) : nullptr;
    // A group that does not stand in a line dock layout has no rivals and stays shown.
    if (!line)
        return false;
    const QList<DockPanelGroup*> groups = line->groups();
    return std::any_of(groups.begin(), groups.end(), [](const DockPanelGroup* other) {
        return hasVisiblePanel(*other, &DockPanel::doesClaimLineDock);
    });
}

}  // namespace Orvel::GUI
