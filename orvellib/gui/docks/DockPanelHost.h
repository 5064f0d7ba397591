#pragma once

namespace Orvel::GUI {

class DockPanel;

// What a panel asks of the group that holds it. The holder sets itself as
// the panel's host while the panel is one of its panels.
class DockPanelHost {
public:
    // The group holding the panel is not hidden.
    virtual bool isGroupShown() const = 0;
    // Gives a visible panel its tab, and shows the group.
    virtual void addVisiblePanel(DockPanel* panel) = 0;
    // Ends the group's blink and takes the panel's tab away; a group left
    // without tabs hides itself.
    virtual void removeVisiblePanel(DockPanel* panel) = 0;
    // Takes the panel out of the group; its content widget stays a child.
    virtual void takePanel(DockPanel* panel) = 0;

protected:
    ~DockPanelHost() = default;
};

}  // namespace Orvel::GUI
