#pragma once

#include <QList>

namespace Orvel::GUI {

class DockPanelGroup;

// A line of panel groups as a group sees it: the line dock it stands in, or
// the floating dock dropped on it. A line dock's layout is one.
class GroupLine {
public:
    virtual QList<DockPanelGroup*> groups() const = 0;

protected:
    ~GroupLine() = default;
};

}  // namespace Orvel::GUI
