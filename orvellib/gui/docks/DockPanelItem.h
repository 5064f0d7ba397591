#pragma once

#include <QPointer>
#include <QWidgetItem>

namespace Orvel::GUI {

class DockPanel;

// The layout item of a panel's content widget in its group's layout.
class DockPanelItem : public QWidgetItem {
public:
    explicit DockPanelItem(DockPanel* panel);

    DockPanel* panel() const { return owner; }

private:
    QPointer<DockPanel> owner;
};

}  // namespace Orvel::GUI
