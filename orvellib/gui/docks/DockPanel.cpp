/*
 * Holds a panel's presentation state and keeps its toggle action's check in step with its
 * visibility. show, hide, hide_by_close and the action's triggers all go through setVisible, which
 * tells the host layout to add or remove the panel's tab. A panel without a host only records the
 * state.
 */
#include "orvellib/gui/docks/DockPanel.h"

#include "orvellib/gui/docks/DockPanelHost.h"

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
    // Leaving the host removes the panel's item and tab while the panel still exists.
    if (host)
        host->takePanel(this);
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
    const bool groupShown = host && host->isGroupShown();
    // Returns only when nothing would change: with visible staying true but the group hidden, the
    // call goes on so the host can show the group again.
    if (visible == this->visible && groupShown == visible)
        return;
    this->visible = visible;
    toggleAction->setChecked(visible);
    if (!host)
        return;
    if (!visible)
        host->removeVisiblePanel(this);
    else if (content)
        host->addVisiblePanel(this);
}

void DockPanel::setPinned(bool pinned)
{
    this->pinned = pinned;
}

}  // namespace Orvel::GUI
