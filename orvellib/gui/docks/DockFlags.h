#pragma once

#include <QFlags>

namespace Orvel::GUI {

// The kinds of dock a zone takes in: groups that join a line of groups, or
// panels that join a panel group as tabs.
enum class DockType {
    LineDockType = 0x1,
    TabDockType = 0x2,
};
Q_DECLARE_FLAGS(fDockType, DockType)

// The sides of a window a dock can sit on.
enum class DockArea {
    LeftArea = 0x1,
    RightArea = 0x2,
    TopArea = 0x4,
    BottomArea = 0x8,
    AllAreas = 0xf,
};
Q_DECLARE_FLAGS(fDockArea, DockArea)

}  // namespace Orvel::GUI

Q_DECLARE_OPERATORS_FOR_FLAGS(Orvel::GUI::fDockType)
Q_DECLARE_OPERATORS_FOR_FLAGS(Orvel::GUI::fDockArea)
