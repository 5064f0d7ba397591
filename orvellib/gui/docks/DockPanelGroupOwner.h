#pragma once

namespace Orvel::GUI {

// What a DockPanelGroupLayout leaves to the group widget it lays out: the
// group's own visibility, the line dock it stands in, and its blink.
class DockPanelGroupOwner {
public:
    // Shows the group when it has visible panels and the group-visibility
    // rule does not hide it; hides it otherwise.
    virtual void updateShown() = 0;
    // Shows the line dock that holds the group, if one does.
    virtual void showLineDock() = 0;
    // Stops the header's blink.
    virtual void endBlink() = 0;

protected:
    ~DockPanelGroupOwner() = default;
};

}  // namespace Orvel::GUI
