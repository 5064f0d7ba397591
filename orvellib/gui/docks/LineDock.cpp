/*
 * Stacks a line dock's groups from top to bottom through its LineDockLayout and offers drop zones
 * to a dragged floating dock. dockOptionsAt finds a zone at an edge between shown groups or in the
 * free space below them. dockFloating then moves each group of the floating dock into the line at
 * the chosen index.
 */
#include "orvellib/gui/docks/LineDock.h"

#include "orvellib/gui/docks/DockPanelGroup.h"
#include "orvellib/gui/docks/FloatingDock.h"
#include "orvellib/gui/docks/LineDockLayout.h"

#include "orvellib/style/StyleQueries.h"

#include <cstdlib>

namespace Orvel::GUI {
namespace {

// How far from the edge between two groups a drop still lands between them.
constexpr double zoneReach = 8.0;

}  // namespace

LineDock::LineDock(QWidget* parent, fDockArea area)
    : BaseDock(parent)
    , dockArea(area)
{
    // The layout is created with this widget as its parent and becomes the widget's layout.
    new LineDockLayout(this);
}

LineDockLayout* LineDock::lineLayout() const
{
    return qobject_cast<LineDockLayout*>(layout());
}

void LineDock::addGroup(DockPanelGroup* group)
{
    lineLayout()->insertGroup(lineLayout()->count(), group);
}

std::pair<bool, fDockArea> LineDock::acceptsArea(fDockArea areas) const
{
    const fDockArea area = areas & dockArea;
    // The areas asked for are narrowed to the dock's own area, and an empty result refuses the
    // drop.
    return {int(area) != 0, area};
}

fDockType LineDock::dockTypesAt(fDockArea) const
{
    return DockType::LineDockType;
}

PDockOptions LineDock::dockOptionsAt(QPoint cursorPos, fDockArea areas, FloatingDock*)
{
    const auto [inside, local] = localCursor(cursorPos);
    const LineDockLayout* layout = lineLayout();
    if (!inside || !layout)
        return nullptr;
    const int reach = int(zoneReach * Orvel::Style::styleScale());

    // The edges between and around the shown groups, each with the index a
    // dropped group takes there.
    struct Edge {
        int y;
        int index;
    };
    QList<Edge> edges;
    int lastBottom = -1;
    for (int i = 0; i < layout->count(); ++i) {
        const QLayoutItem* item = layout->itemAt(i);
        if (item->isEmpty())
            continue;
        const QRect g = item->geometry();
        // Each edge lies midway between the previous group's bottom and this group's top. Groups
        // at 0–99 and 100–199 give edges at 0 (index 0) and 100 (index 1), and endY is 200.
        edges.append({lastBottom < 0 ? g.top() : (lastBottom + 1 + g.top()) / 2, i});
        lastBottom = g.bottom();
    }
    const int endY = lastBottom < 0 ? 0 : lastBottom + 1;

    auto options = std::make_shared<DockOptions>();
    options->area = areas;
    // With a reach of 8 and endY of 200, the bottom zone starts at y 192 and is always at least
    // one reach tall.
    if (local.y() >= endY - reach) {
        // Below the last group (or an empty line): the whole free space.
        options->insertIndex = layout->count();
        options->zoneRect = zoneRectFromLocal(QRect(0, std::max(endY - reach, 0), width(),
                                                    std::max(height() - endY + reach, reach)))
                                .intersected(zoneRectFromLocal(rect()));
        return options;
    }
    for (const Edge& edge : edges) {
        if (std::abs(local.y() - edge.y) <= reach) {
            options->insertIndex = edge.index;
            options->zoneRect = zoneRectFromLocal(QRect(0, edge.y - reach, width(), 2 * reach + 1))
                                    .intersected(zoneRectFromLocal(rect()));
            return options;
        }
    }
    // A cursor above the bottom zone and further than the reach from every edge gets no zone.
    return nullptr;
}

void LineDock::dockFloating(FloatingDock* floating, PDockOptions options)
{
    LineDockLayout* target = lineLayout();
    int index = options->insertIndex;
    for (DockPanelGroup* group : floating->lineLayout()->groups()) {
        // Each insert takes the group out of the floating dock's layout. The loop runs over a copy
        // of the group list, so the removals do not disturb it.
        target->insertGroup(index++, group);
        group->updateShown();
    }
    floating->hide();
    show();
}

}  // namespace Orvel::GUI
