#pragma once

#include "orvellib/gui/docks/BaseDock.h"

namespace Orvel::GUI {

class DockPanelGroup;
class LineDockLayout;

// A dock on one side of a window that stacks panel groups from top to
// bottom. A floating dock dragged near the edge of a group, or below the
// last one, joins the line with its groups.
class LineDock : public BaseDock {
    Q_OBJECT
public:
    explicit LineDock(QWidget* parent = nullptr, fDockArea area = DockArea::LeftArea);

    LineDockLayout* lineLayout() const;
    void addGroup(DockPanelGroup* group);

    std::pair<bool, fDockArea> acceptsArea(fDockArea areas) const override;
    fDockType dockTypesAt(fDockArea area) const override;
    PDockOptions dockOptionsAt(QPoint cursorPos, fDockArea areas, FloatingDock* floating) override;
    void dockFloating(FloatingDock* floating, PDockOptions options) override;

private:
    fDockArea dockArea;
};

}  // namespace Orvel::GUI
