#include "orvellib/gui/docks/DockPanel.h"

#include "orvellib/gui/docks/DockPanelGroup.h"
#include "orvellib/gui/docks/DockPanelGroupLayout.h"

#include <QAction>

namespace Orvel::GUI {

DockPanel::DockPanel(const QString& title, QWidget* content, QObject* parent)
    : QObject(parent)
    , content(content)
    , toggleAction(new QAction(title, this))
{
    toggleAction->setCheckable(true);
    toggleAction->setChecked(visible);
    // Only the user's toggling: setVisible checks the action itself.
    connect(toggleAction, &QAction::triggered, this, &DockPanel::setVisible);
}

DockPanel::~DockPanel()
{
    if (group) {
        if (auto* layout = group->panelLayout())
            layout->takePanel(this);
    }
}

DockPanelGroup* DockPanel::panelGroup() const
{
    return group;
}

void DockPanel::setMenu(QMenu* panelMenu)
{
    menu = panelMenu;
}

void DockPanel::setIcon(const QIcon& tabIcon)
{
    icon = tabIcon;
}

void DockPanel::setKeepsGroupShown(bool keeps)
{
    keepsGroupShown = keeps;
}

void DockPanel::setClaimsLineDock(bool claims)
{
    claimsLineDock = claims;
}

void DockPanel::show()
{
    setVisible(true);
}

void DockPanel::hide()
{
    setVisible(false);
}

void DockPanel::hide_by_close()
{
    setVisible(false);
    emit hidden_by_close();
}

void DockPanel::setVisible(bool visible)
{
    const bool groupShown = group && !group->isHidden();
    if (visible == this->visible && groupShown == visible)
        return;
    this->visible = visible;
    toggleAction->setChecked(visible);
    DockPanelGroupLayout* layout = group ? group->panelLayout() : nullptr;
    if (!layout)
        return;
    if (!visible) {
        group->On_BlickColorFinished();
        layout->removeVisiblePanel(this);
    } else if (content) {
        layout->addVisiblePanel(this);
    }
}

void DockPanel::setPinned(bool pinned)
{
    this->pinned = pinned;
}

}  // namespace Orvel::GUI
