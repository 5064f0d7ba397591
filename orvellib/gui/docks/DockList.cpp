/*
 * Keeps one process-wide list of docks as guarded pointers and, for the floating dock that sent
 * the signal, chooses at most one current zone. updateDockZone first clears the previous zone. It
 * then walks the registered docks in dockSortKey order and keeps the first one that accepts the
 * areas, takes the dock type, sits in a window that is not minimised, lies outside the floating
 * dock and offers options under the cursor. That dock's indicator is then shown. comeToMe hands a
 * copy of the current options to that dock and always clears the zone afterwards.
 */
#include "orvellib/gui/docks/DockList.h"

#include "orvellib/gui/docks/BaseDock.h"
#include "orvellib/gui/docks/DockSortKey.h"
#include "orvellib/gui/docks/FloatingDock.h"

#include <algorithm>

namespace Orvel::GUI {
namespace {

// A dock never takes in the floating dock that holds it, nor itself.
bool isInsideFloating(const BaseDock* dock, const FloatingDock* floating)
{
    // The walk up the parents stops after testing the dock's own window.
    const QWidget* top = dock->window();
    for (const QWidget* w = dock; w; w = w->parentWidget()) {
        if (w == floating)
            return true;
        if (w == top)
            break;
    }
    return false;
}

}  // namespace

DockList& DockList::instance()
{
    // A function-local static, built on the first call.
    static DockList list;
    return list;
}

void DockList::registerDock(BaseDock* dock)
{
    zones.append(dock);
}

void DockList::unregisterDock(BaseDock* dock)
{
    // Entries whose dock is already destroyed are dropped along with the given one.
    zones.erase(std::remove_if(zones.begin(), zones.end(),
                               [dock](const QPointer<BaseDock>& d) { return d.isNull() || d == dock; }),
                zones.end());
    if (current && current->first == dock)
        current.reset();
}

QList<BaseDock*> DockList::registeredDocks() const
{
    QList<BaseDock*> docks;
    for (const QPointer<BaseDock>& d : zones) {
        if (d)
            docks.append(d);
    }
    return docks;
}

BaseDock* DockList::currentDock() const
{
    return current ? current->first.data() : nullptr;
}

PDockOptions DockList::currentOptions() const
{
    return current ? current->second : nullptr;
}

void DockList::clearCurrent()
{
    if (current && current->first)
        current->first->hideZoneIndicator();
    current.reset();
}

void DockList::updateDockZone(QPoint cusorPos, fDockType dockType, fDockArea areas)
{
    // Clearing first hides the old indicator, so a move that finds no zone leaves none shown.
    clearCurrent();
    auto* floating = qobject_cast<FloatingDock*>(sender());
    if (!floating)
        return;

    QList<BaseDock*> docks = registeredDocks();
    // stable_sort keeps registration order among docks with equal keys.
    std::stable_sort(docks.begin(), docks.end(),
                     [](const BaseDock* a, const BaseDock* b) { return dockSortKey(a) < dockSortKey(b); });
    for (BaseDock* dock : docks) {
        const auto [accepted, area] = dock->acceptsArea(areas);
        if (!accepted)
            continue;
        // A dock that accepts the area but not this kind of dock, or whose window is minimised,
        // offers no zone.
        if (!(dock->dockTypesAt(area) & dockType) || dock->window()->isMinimized())
            continue;
        if (isInsideFloating(dock, floating))
            continue;
        if (PDockOptions options = dock->dockOptionsAt(cusorPos, areas, floating)) {
            current = std::make_shared<Zone>(dock, std::move(options));
            break;
        }
    }
    if (current)
        current->first->showZoneIndicator(current->second->zoneRect);
}

void DockList::comeToMe()
{
    auto* floating = qobject_cast<FloatingDock*>(sender());
    if (floating && current && current->first) {
        // The dock may change the options it is given; the current zone keeps
        // its own until it is cleared.
        auto options = std::make_shared<DockOptions>(*current->second);
        QPointer<BaseDock> dock = current->first;
        dock->dockFloating(floating, options);
        // If docking destroyed the dock, the zone is dropped without touching its indicator.
        if (!dock)
            current.reset();
    }
    clearCurrent();
}

}  // namespace Orvel::GUI
