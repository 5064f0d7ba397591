#pragma once

#include "orvellib/gui/docks/DockFlags.h"
#include "orvellib/gui/docks/DockOptions.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace Orvel::GUI {

class DockZoneIndicator;
class FloatingDock;

// A widget that can take in a dragged floating dock. Every dock is registered
// with the process's DockList while it exists. A plain BaseDock accepts
// nothing; subclasses offer zones through the four virtual operations.
class BaseDock : public QWidget {
    Q_OBJECT
public:
    explicit BaseDock(QWidget* parent = nullptr);
    ~BaseDock() override;

    // Whether the dock takes a drag offered for these areas, and for which.
    virtual std::pair<bool, fDockArea> acceptsArea(fDockArea areas) const;
    // The kinds of dock the dock takes in for an accepted area.
    virtual fDockType dockTypesAt(fDockArea area) const;
    // The zone under the global cursor position, or null when there is none.
    virtual PDockOptions dockOptionsAt(QPoint cursorPos, fDockArea areas, FloatingDock* floating);
    // Moves the floating dock's contents into the zone the options describe.
    virtual void dockFloating(FloatingDock* floating, PDockOptions options);

    // Shows the zone indicator over zoneRect (window coordinates) when the
    // rectangle is valid; an invalid one leaves it hidden.
    void showZoneIndicator(const QRect& zoneRect);
    void hideZoneIndicator();
    bool isZoneIndicatorShown() const;

protected:
    // A rectangle of this dock in the coordinates of the indicator's parent.
    QRect zoneRectFromLocal(const QRect& localRect) const;
    // The global position inside this shown dock, in local coordinates; or
    // nothing when the dock is hidden or the position lies outside it.
    std::pair<bool, QPoint> localCursor(QPoint cursorPos) const;

private:
    DockZoneIndicator* indicatorInWindow();

    QPointer<DockZoneIndicator> zoneIndicator;
};

}  // namespace Orvel::GUI
