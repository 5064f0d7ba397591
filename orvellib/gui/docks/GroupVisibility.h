#pragma once

namespace Orvel::GUI {

class DockPanelGroup;

// Whether a group with visible panels must stay hidden: none of its visible
// panels claims its line dock or keeps the group shown, and a visible panel
// of some group in the same line dock claims it.
bool groupHiddenByRule(const DockPanelGroup& group);

}  // namespace Orvel::GUI
