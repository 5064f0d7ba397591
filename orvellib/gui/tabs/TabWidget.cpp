/*
 * Wraps QTabWidget around the library TabBar, which the constructor creates and installs, and
 * forwards the bar's context-menu and close signals. The dragableTabs property reads and writes
 * the bar's movable flag.
 */
#include "orvellib/gui/tabs/TabWidget.h"

#include "orvellib/gui/tabs/TabBar.h"

namespace Orvel::GUI {

TabWidget::TabWidget(QWidget* parent)
    : QTabWidget(parent)
    , bar(new TabBar(this))
{
    // The bar is installed in the constructor, before any tab can be added.
    setTabBar(bar);
    connect(bar, &TabBar::contextMenuClicked, this, &TabWidget::contextMenuClicked);
    connect(bar, &TabBar::tabCloseClicked, this, &TabWidget::tabCloseClicked);
}

bool TabWidget::dragableTabs() const
{
    return bar->isMovable();
}

void TabWidget::setDragableTabs(bool dragable)
{
    bar->setDragableTabs(dragable);
}

}  // namespace Orvel::GUI
