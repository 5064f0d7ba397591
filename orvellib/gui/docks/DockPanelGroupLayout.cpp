/*
 * Lays out a panel group inside a one-pixel frame: a header row of tool buttons, plus a tab bar
 * once there are two or more tabs, above the current panel's content widget. items holds one item
 * per panel in tab order, and visibleItems holds the visible subset in the same order, each with
 * the tab of the same index. currentIndex indexes visibleItems and is -1 when no panel is current.
 * Panels come in through insertPanel and leave through takePanel or Qt's takeAt, each of which
 * keeps the panel's host pointer in step. Showing and hiding go through addVisiblePanel and
 * removeVisibleItem, which also ask the owner to show or hide the group.
 */
#include "orvellib/gui/docks/DockPanelGroupLayout.h"

#include "orvellib/gui/docks/DockPanel.h"
#include "orvellib/gui/docks/DockPanelGroupOwner.h"
#include "orvellib/gui/docks/DockPanelItem.h"
#include "orvellib/gui/MenuPlacement.h"
#include "orvellib/gui/MovedIndex.h"
#include "orvellib/gui/ScreenNear.h"
#include "orvellib/gui/tabs/TabBar.h"
#include "orvellib/style/resources/IconByPrefix.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace Orvel::GUI {
namespace {

// The group's frame takes one pixel on every side.
constexpr int frameWidth = 1;

DockPanel* panelOf(QLayoutItem* item)
{
    // Items added through addItem carry no panel and give null.
    auto* panelItem = dynamic_cast<DockPanelItem*>(item);
    return panelItem ? panelItem->panel() : nullptr;
}

QList<DockPanel*> panelsOf(const QList<QLayoutItem*>& items)
{
    QList<DockPanel*> result;
    for (QLayoutItem* item : items) {
        if (DockPanel* panel = panelOf(item))
            result.append(panel);
    }
    return result;
}

// The visible items, and added when given, in the order of all items.
QList<QLayoutItem*> visibleInOrder(const QList<QLayoutItem*>& items, const QList<QLayoutItem*>& visible,
                                   QLayoutItem* added = nullptr)
{
    QList<QLayoutItem*> result;
    for (QLayoutItem* item : items) {
        if (item == added || visible.contains(item))
            result.append(item);
    }
    return result;
}

// The position of the panel's item in items, or end.
QList<QLayoutItem*>::iterator findPanel(QList<QLayoutItem*>& items, const DockPanel* panel)
{
    // A null panel matches nothing, so looking it up gives end, which insertion treats as append.
    return std::find_if(items.begin(), items.end(),
                        [panel](QLayoutItem* item) { return panel && panelOf(item) == panel; });
}

QToolButton* headerToolButton(QWidget* group, const QIcon& icon, bool checkable)
{
    auto* button = new QToolButton(group);
    button->setAutoRaise(true);
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(icon);
    // The icon size follows the style's small-icon metric, not the icon's own size.
    const int side = group->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, button);
    button->setIconSize(QSize(side, side));
    return button;
}

// The title-bar buttons draw the styles' own dock icons, which each style
// draws to be read on its title bar and which follow a change of style.
QIcon dockIcon(const char* name)
{
    return Style::iconByPrefix(QLatin1String("Docking/") + QLatin1String(name), QSize(16, 16));
}

}  // namespace

DockPanelGroupLayout::DockPanelGroupLayout(QWidget* group, DockPanelGroupOwner& owner)
    : QLayout(group)
    , owner(owner)
    , tabBar(new TabBar(group))
    , headerButton(headerToolButton(group, QIcon(), true))
    , menuButton(headerToolButton(group, QIcon(), false))
    , pinButton(headerToolButton(group, group->style()->standardIcon(QStyle::SP_DialogApplyButton), true))
    , minimizeButton(headerToolButton(group, dockIcon("collapse"), true))
    , closeButton(headerToolButton(group, dockIcon("close"), false))
{
    // No margins here, because setGeometry insets by frameWidth itself.
    setContentsMargins(0, 0, 0, 0);
    tabBar->setObjectName(QStringLiteral("tabBar"));
    headerButton->setObjectName(QStringLiteral("headerButton"));
    menuButton->setObjectName(QStringLiteral("menuButton"));
    pinButton->setObjectName(QStringLiteral("pinButton"));
    minimizeButton->setObjectName(QStringLiteral("minimizeButton"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    tabBar->setExpanding(false);
    tabBar->setMovable(true);
    tabBar->setDrawBase(false);
    // The bar stays hidden until a second tab arrives (see updateTabBarState).
    tabBar->hide();

    auto* header = static_cast<QToolButton*>(headerButton);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setArrowType(Qt::DownArrow);
    // Checked means expanded; the minimise button holds the opposite state.
    header->setChecked(true);
    static_cast<QToolButton*>(menuButton)->setArrowType(Qt::DownArrow);
    menuButton->hide();
    pinButton->setToolTip(tr("Pin"));
    minimizeButton->setToolTip(tr("Minimise"));
    closeButton->setToolTip(tr("Close"));

    connect(tabBar, &QTabBar::currentChanged, this, &DockPanelGroupLayout::currentTabChanged);
    connect(tabBar, &QTabBar::tabMoved, this, &DockPanelGroupLayout::tabMoved);
    connect(closeButton, &QToolButton::clicked, this, &DockPanelGroupLayout::buttonCloseClick);
    connect(static_cast<QToolButton*>(menuButton), &QToolButton::clicked, this,
            &DockPanelGroupLayout::buttonMenuClick);
    connect(pinButton, &QToolButton::clicked, this, &DockPanelGroupLayout::buttonPinnedClick);
    connect(minimizeButton, &QToolButton::toggled, this, &DockPanelGroupLayout::buttonMinimizeClick);
    // The header button and the minimise button are two faces of one state.
    connect(minimizeButton, &QToolButton::toggled, header,
            [header](bool minimised) { header->setChecked(!minimised); });
    // setChecked emits toggled only on a change, so the two buttons settle after one round.
    connect(header, &QToolButton::toggled, this, [this, header](bool expanded) {
        header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
        minimizeButton->setChecked(!expanded);
    });
}

DockPanelGroupLayout::~DockPanelGroupLayout()
{
    // Every panel is detached, so a panel's destructor later finds no host to call into.
    for (QLayoutItem* item : items) {
        if (DockPanel* panel = panelOf(item))
            panel->host = nullptr;
        delete item;
    }
}

QWidget* DockPanelGroupLayout::group() const
{
    return parentWidget();
}

DockPanel* DockPanelGroupLayout::currentPanel() const
{
    // value() gives null for an index out of range.
    return currentIndex >= 0 ? panelOf(visibleItems.value(currentIndex)) : nullptr;
}

void DockPanelGroupLayout::insertPanel(DockPanel* panel, DockPanel* before)
{
    QWidget* content = panel->contentWidget();
    // A panel without content, or one that is already here, is ignored.
    if (!content || panel->host == this)
        return;
    // Coming from another group, the panel first loses its item and tab there.
    if (panel->host)
        panel->host->takePanel(panel);
    // The layout shows the content once the panel is current.
    content->hide();
    if (content->parentWidget() != group())
        content->setParent(group());
    // An unknown or null before appends.
    items.insert(findPanel(items, before), new DockPanelItem(panel));
    panel->host = this;
    if (panel->isVisible())
        addVisiblePanel(panel);
    applyLayout();
}

void DockPanelGroupLayout::takePanel(DockPanel* panel)
{
    const auto found = findPanel(items, panel);
    if (found == items.end())
        return;
    QLayoutItem* item = *found;
    items.erase(found);
    // hideContent is true, so content that was current is hidden before its item is deleted.
    removeVisibleItem(item, true);
    delete item;
    panel->host = nullptr;
    applyLayout();
}

void DockPanelGroupLayout::addVisiblePanel(DockPanel* panel)
{
    const auto found = findPanel(items, panel);
    // A panel not held here, or one whose content is gone, gets no tab.
    if (found == items.end() || !panel->contentWidget())
        return;
    QLayoutItem* item = *found;
    if (!visibleItems.contains(item)) {
        // Rebuilt from items so tab order follows item order: with items A, B, C and A, C visible,
        // adding B gives A, B, C and position 1.
        visibleItems = visibleInOrder(items, visibleItems, item);
        const int position = visibleItems.indexOf(item);
        // Keeps currentIndex on the same panel: with the current panel at 1, inserting at 1 moves
        // it to 2; -1 stays -1.
        if (currentIndex >= position)
            ++currentIndex;
        // An empty bar makes its first tab current, which makes the panel current.
        tabBar->insertTab(position, panel->panelIcon(), panel->toggleViewAction()->text());
        updateTabBarState();
    }
    // Runs even when the panel already had a tab, so a hidden group can be shown again.
    owner.updateShown();
    applyLayout();
    owner.showLineDock();
}

void DockPanelGroupLayout::removeVisiblePanel(DockPanel* panel)
{
    // Any blink stops when a panel is hidden.
    owner.endBlink();
    for (QLayoutItem* item : qAsConst(visibleItems)) {
        if (panelOf(item) == panel) {
            removeVisibleItem(item, true);
            return;
        }
    }
}

void DockPanelGroupLayout::removeVisibleItem(QLayoutItem* item, bool hideContent)
{
    const int position = visibleItems.indexOf(item);
    if (position < 0)
        return;
    visibleItems.removeAt(position);
    if (position == currentIndex) {
        DockPanel* panel = panelOf(item);
        // Only the current panel's content is visible, so only it needs hiding here; setGeometry
        // hides the rest.
        if (hideContent && panel && panel->contentWidget())
            panel->contentWidget()->hide();
        // Setting -1 before removeTab means the neighbour the bar then chooses differs from
        // currentIndex, so currentTabChanged accepts it.
        currentIndex = -1;
    } else if (position < currentIndex) {
        // A tab removed before the current one shifts it down by one.
        --currentIndex;
    }
    // Removing the current tab makes the bar choose a neighbour, which
    // becomes the current panel.
    tabBar->removeTab(position);
    updateTabBarState();
    // Removing the last tab hides the group.
    if (visibleItems.isEmpty())
        group()->hide();
    applyLayout();
}

void DockPanelGroupLayout::updateTabBarState()
{
    const int tabs = tabBar->count();
    // A lone tab is hidden and ignores the mouse; the header button shows its title instead.
    tabBar->setAttribute(Qt::WA_TransparentForMouseEvents, tabs == 1);
    tabBar->setVisible(tabs > 1);
}

bool DockPanelGroupLayout::isGroupShown() const
{
    // isHidden is true only when the group itself was hidden, so a group in a hidden window still
    // counts as shown.
    return !group()->isHidden();
}

QList<DockPanel*> DockPanelGroupLayout::panels() const
{
    return panelsOf(items);
}

QList<DockPanel*> DockPanelGroupLayout::visiblePanels() const
{
    return panelsOf(visibleItems);
}

int DockPanelGroupLayout::headerHeight() const
{
    return std::max(
        {tabBar->sizeHint().height(), headerButton->sizeHint().height(), closeButton->sizeHint().height()});
}

bool DockPanelGroupLayout::isMinimised() const
{
    return minimizeButton->isChecked();
}

void DockPanelGroupLayout::addItem(QLayoutItem* item)
{
    // Panels come in through insertPanel; an item without a panel is kept
    // (the layout owns it) but never shown.
    items.append(item);
    invalidate();
}

QLayoutItem* DockPanelGroupLayout::itemAt(int index) const
{
    return items.value(index);
}

QLayoutItem* DockPanelGroupLayout::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    // Qt takes the item of a content widget that is destroyed or moved to
    // another parent: the widget must not be touched.
    QLayoutItem* item = items.takeAt(index);
    // false: the content may be in destruction, so it is not hidden.
    removeVisibleItem(item, false);
    if (DockPanel* panel = panelOf(item))
        panel->host = nullptr;
    invalidate();
    return item;
}

int DockPanelGroupLayout::count() const
{
    return items.size();
}

QList<QWidget*> DockPanelGroupLayout::headerWidgets() const
{
    // The same set that placeHeader shows: the four buttons always, the tab bar only with two or
    // more tabs, the menu button only when the current panel has a menu.
    QList<QWidget*> widgets {headerButton, closeButton, minimizeButton, pinButton};
    if (tabBar->count() > 1)
        widgets.append(tabBar);
    const DockPanel* panel = currentPanel();
    if (panel && panel->panelMenu())
        widgets.append(menuButton);
    return widgets;
}

QWidget* DockPanelGroupLayout::shownContent() const
{
    const DockPanel* panel = currentPanel();
    // With the group minimised or no panel current, no content counts toward the sizes.
    return panel && !isMinimised() ? panel->contentWidget() : nullptr;
}

QSize DockPanelGroupLayout::sizeHint() const
{
    int headerWidth = 0;
    for (const QWidget* widget : headerWidgets())
        headerWidth += widget->sizeHint().width();
    // Asked of the widget itself: its item answers nothing while the widget
    // is hidden, and it is hidden until the layout shows it.
    QSize content;
    if (const QWidget* widget = shownContent()) {
        content = widget->sizeHint()
                      .expandedTo(widget->minimumSizeHint())
                      .boundedTo(widget->maximumSize())
                      .expandedTo(widget->minimumSize());
    }
    // For example, header widths summing to 150, content of 200x300 and a header 24 high give
    // 202x326.
    return QSize(std::max(headerWidth, content.width()) + 2 * frameWidth,
                 headerHeight() + std::max(content.height(), 0) + 2 * frameWidth);
}

QSize DockPanelGroupLayout::minimumSize() const
{
    int headerWidth = 0;
    // Only the four buttons count here; the tab bar and menu button may be squeezed out.
    for (const QWidget* widget :
         std::initializer_list<const QWidget*> {headerButton, closeButton, minimizeButton, pinButton})
        headerWidth += widget->minimumSizeHint().width();
    QSize content;
    if (const QWidget* widget = shownContent())
        content = widget->minimumSizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize());
    return QSize(std::max(headerWidth, content.width()) + 2 * frameWidth,
                 headerHeight() + std::max(content.height(), 0) + 2 * frameWidth);
}

QSize DockPanelGroupLayout::maximumSize() const
{
    if (isMinimised())
        return QSize(QLAYOUTSIZE_MAX, headerHeight() + 2 * frameWidth);
    return QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX);
}

Qt::Orientations DockPanelGroupLayout::expandingDirections() const
{
    return isMinimised() ? Qt::Horizontal : Qt::Horizontal | Qt::Vertical;
}

void DockPanelGroupLayout::placeHeader(const QRect& header)
{
    const DockPanel* panel = currentPanel();
    int right = header.right();
    QList<QWidget*> buttons {closeButton, minimizeButton, pinButton};
    if (panel && panel->panelMenu())
        buttons.append(menuButton);
    // Buttons are placed right to left from the header's right edge: with right at 199, a 20-wide
    // close button spans x 180 to 199, and the next one ends at 179.
    for (QWidget* button : buttons) {
        const QSize size = button->sizeHint();
        button->setGeometry(right - size.width() + 1, header.top() + (header.height() - size.height()) / 2,
                            size.width(), size.height());
        button->show();
        right -= size.width();
    }
    // A menu button that was not placed is hidden.
    menuButton->setVisible(buttons.contains(menuButton));
    {
        // Signals are blocked while the check follows the current panel's pinned state.
        const QSignalBlocker blocker(pinButton);
        pinButton->setChecked(panel && panel->isPinned());
    }

    const bool tabsShown = tabBar->count() > 1;
    // With a single tab the header button carries the title; beside a tab bar it shows no text.
    headerButton->setText(!tabsShown && panel ? panel->toggleViewAction()->text() : QString());
    const int left = header.left();
    // A lone header button stretches up to the buttons: left 1 and right 139 make it 139 wide.
    const int headerButtonWidth = tabsShown ? headerButton->sizeHint().width() : right - left + 1;
    headerButton->setGeometry(left, header.top(), std::max(headerButtonWidth, 0), header.height());
    if (tabsShown) {
        const int x = left + headerButtonWidth;
        // The tab bar gets its hint width, but never reaches past the buttons.
        tabBar->setGeometry(x, header.top(), std::clamp(tabBar->sizeHint().width(), 0, right - x + 1),
                            header.height());
    }
}

void DockPanelGroupLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    const int header = headerHeight();
    placeHeader(QRect(inner.left(), inner.top(), inner.width(), header));
    const QRect content(inner.left(), inner.top() + header, inner.width(), inner.height() - header);
    QLayoutItem* current = currentIndex >= 0 ? visibleItems.value(currentIndex) : nullptr;
    // Only the current panel's widget is shown and placed below the header; it too is hidden when
    // minimised or when there is no room left.
    const bool contentShown = current && !isMinimised() && !content.isEmpty();
    for (QLayoutItem* item : qAsConst(items)) {
        QWidget* widget = item->widget();
        if (!widget)
            continue;
        if (item == current && contentShown) {
            if (widget->isHidden())
                widget->show();
            item->setGeometry(content);
        } else if (!widget->isHidden()) {
            widget->hide();
        }
    }
}

void DockPanelGroupLayout::applyLayout()
{
    invalidate();
    // activate applies the layout now rather than later, and updateGeometry lets the parent layout
    // see the new hints, for example after minimising.
    activate();
    if (QWidget* widget = parentWidget())
        widget->updateGeometry();
}

void DockPanelGroupLayout::currentTabChanged(int visibleIndex)
{
    if (visibleItems.isEmpty() || visibleIndex < 0 || visibleIndex >= visibleItems.size())
        return;
    const DockPanel* panel = panelOf(visibleItems.at(visibleIndex));
    // Reselecting the current tab, or picking a panel without content, changes nothing.
    if (!panel || !panel->contentWidget() || visibleIndex == currentIndex)
        return;
    if (const DockPanel* previous = currentPanel()) {
        if (QWidget* content = previous->contentWidget()) {
            content->clearFocus();
            content->hide();
        }
    }
    currentIndex = visibleIndex;
    {
        // The bar is blocked so that setting its index here does not re-enter this slot.
        const QSignalBlocker blocker(tabBar);
        tabBar->setCurrentIndex(visibleIndex);
    }
    // A newly current panel expands a minimised group.
    headerButton->setChecked(true);
    emit currentChanged(visibleIndex);
    applyLayout();
}

void DockPanelGroupLayout::tabMoved(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= visibleItems.size() || to >= visibleItems.size())
        return;
    QLayoutItem* moved = visibleItems.at(from);
    // The moved item takes the target item's place among all items: with items A, B, C, B hidden,
    // moving tab 0 to 1 gives B, C, A and visible tabs C, A.
    items.move(items.indexOf(moved), items.indexOf(visibleItems.at(to)));
    visibleItems = visibleInOrder(items, visibleItems);
    if (currentIndex >= 0)
        currentIndex = indexAfterMove(currentIndex, from, to);
}

void DockPanelGroupLayout::onCloseTab(int visibleIndex)
{
    if (visibleIndex < 0 || visibleIndex >= visibleItems.size())
        return;
    // Closing goes through the panel, so it hides itself and emits hidden_by_close.
    if (DockPanel* panel = panelOf(visibleItems.at(visibleIndex)))
        panel->hide_by_close();
}

void DockPanelGroupLayout::buttonCloseClick()
{
    if (currentIndex != -1)
        onCloseTab(currentIndex);
}

void DockPanelGroupLayout::buttonMinimizeClick(bool)
{
    // With no visible panel there is nothing to collapse.
    if (visibleItems.isEmpty())
        return;
    // The group's own maximum follows the minimised state, so its parent layout keeps to the cap.
    group()->setMaximumSize(maximumSize());
    applyLayout();
}

void DockPanelGroupLayout::buttonMenuClick()
{
    const DockPanel* panel = currentPanel();
    QMenu* menu = panel ? panel->panelMenu() : nullptr;
    if (!menu)
        return;
    menu->resize(menu->sizeHint());
    // The menu opens below the button's bottom-left corner, placed within that screen's available
    // area.
    const QPoint below = menuButton->mapToGlobal(QPoint(0, menuButton->height()));
    QScreen* screen = screenNear(below);
    if (!screen)
        return;
    menu->popup(menuPopupPosition(below, menu->size(), screen->availableGeometry()));
}

void DockPanelGroupLayout::buttonPinnedClick(bool checked)
{
    if (DockPanel* panel = currentPanel()) {
        panel->setPinned(checked);
        // The layout is reapplied after the pinned state of the current panel changes.
        applyLayout();
    }
}

}  // namespace Orvel::GUI
