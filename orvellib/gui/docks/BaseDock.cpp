/*
 * Gives every dock its DockList registration for its lifetime, answers to the four docking queries
 * that decline everything, and a zone indicator made on first use as a child of the dock's
 * top-level window. showZoneIndicator reuses that indicator and moves it to whichever window the
 * dock sits in now. hideZoneIndicator only clears its zone. The two protected helpers turn local
 * rectangles into window coordinates and global cursor positions into local ones.
 */
#include "orvellib/gui/docks/BaseDock.h"

#include "orvellib/gui/docks/DockList.h"
#include "orvellib/gui/docks/DockZoneIndicator.h"

namespace Orvel::GUI {

BaseDock::BaseDock(QWidget* parent)
    : QWidget(parent)
{
    DockList::instance().registerDock(this);
}

BaseDock::~BaseDock()
{
    // Unregistering also drops the dock if it is DockList's current zone, so no indicator call
    // reaches it later.
    DockList::instance().unregisterDock(this);
    // The indicator belongs to the window, which may outlive this dock.
    delete zoneIndicator.data();
}

std::pair<bool, fDockArea> BaseDock::acceptsArea(fDockArea) const
{
    // Declining every area makes DockList skip a plain BaseDock before asking for options.
    return {false, {}};
}

fDockType BaseDock::dockTypesAt(fDockArea) const
{
    return {};
}

PDockOptions BaseDock::dockOptionsAt(QPoint, fDockArea, FloatingDock*)
{
    return nullptr;
}

void BaseDock::dockFloating(FloatingDock*, PDockOptions) {}

void BaseDock::showZoneIndicator(const QRect& zoneRect)
{
    DockZoneIndicator* indicator = indicatorInWindow();
    indicator->setZone(zoneRect);
    if (zoneRect.isValid()) {
        indicator->show();
        indicator->raise();
        indicator->update();
    }
}

void BaseDock::hideZoneIndicator()
{
    // No indicator is created just to hide it; an existing one only loses its zone.
    if (zoneIndicator)
        zoneIndicator->clearZone();
}

bool BaseDock::isZoneIndicatorShown() const
{
    return zoneIndicator && zoneIndicator->isVisible();
}

QRect BaseDock::zoneRectFromLocal(const QRect& localRect) const
{
    const QWidget* top = window();
    // A top-level dock is its own window, so its local and window coordinates coincide.
    if (top == this)
        return localRect;
    return QRect(mapTo(top, localRect.topLeft()), localRect.size());
}

std::pair<bool, QPoint> BaseDock::localCursor(QPoint cursorPos) const
{
    if (!isVisible())
        return {false, {}};
    const QPoint local = mapFromGlobal(cursorPos);
    return {rect().contains(local), local};
}

DockZoneIndicator* BaseDock::indicatorInWindow()
{
    QWidget* top = window();
    // The indicator's parent is always the dock's current window, since zone rectangles are given
    // in that window's coordinates.
    if (!zoneIndicator)
        zoneIndicator = new DockZoneIndicator(top);
    else if (zoneIndicator->parentWidget() != top)
        zoneIndicator->setParent(top);  // the dock moved to another window
    return zoneIndicator;
}

}  // namespace Orvel::GUI
