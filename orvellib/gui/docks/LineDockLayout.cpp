/*
 * Stacks a line dock's groups vertically as QWidgetItems and scrolls them with its own vertical
 * scroll bar when their size hints add up to more than the height. Hidden groups count as empty
 * items and take no room. Tab changes and scroll requests from the groups are routed here to bring
 * a group into view. Each invalidation also emits FloatingDockAdjustSize, so a floating dock can
 * resize. scrollOffset holds the negated scroll bar value and is the shift applied to every group.
 */
#include "orvellib/gui/docks/LineDockLayout.h"

#include "orvellib/gui/docks/DockPanelGroup.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Orvel::GUI {

LineDockLayout::LineDockLayout(QWidget* dock)
    : QLayout(dock)
    , scrollBar(new QScrollBar(Qt::Vertical, dock))
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    scrollBar->hide();
    connect(scrollBar, &QScrollBar::valueChanged, this, &LineDockLayout::onValueChanged);
    connect(this, &LineDockLayout::scrollToWidget, this, &LineDockLayout::onScrollToWidget);
}

LineDockLayout::~LineDockLayout()
{
    qDeleteAll(items);
}

void LineDockLayout::insertGroup(int index, DockPanelGroup* group)
{
    // A group that stands in a line dock is first taken from it. If it is already in this layout,
    // it is taken out too, so index counts the items without it.
    if (QWidget* previous = group->parentWidget()) {
        if (auto* line = qobject_cast<LineDockLayout*>(previous->layout()))
            line->takeGroup(group);
    }
    addChildWidget(group);
    // The index is clamped, so -1 puts the group first and a value past the end puts it last.
    items.insert(std::clamp(index, 0, int(items.size())), new QWidgetItem(group));
    connect(group, &DockPanelGroup::currentChanged, this, &LineDockLayout::onChildGroupTabChanged);
    connect(group, &DockPanelGroup::scrollGroup, this, &LineDockLayout::onScrollGroup);
    applyLayout();
}

void LineDockLayout::takeGroup(DockPanelGroup* group)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->widget() == group) {
            // Drops every connection from the group to this layout, including the two made by
            // insertGroup.
            disconnect(group, nullptr, this, nullptr);
            delete takeAt(i);
            applyLayout();
            return;
        }
    }
}

QList<DockPanelGroup*> LineDockLayout::groups() const
{
    QList<DockPanelGroup*> result;
    for (QLayoutItem* item : items) {
        if (auto* group = qobject_cast<DockPanelGroup*>(item->widget()))
            result.append(group);
    }
    return result;
}

QList<QLayoutItem*> LineDockLayout::shownItems() const
{
    QList<QLayoutItem*> result;
    std::copy_if(items.begin(), items.end(), std::back_inserter(result),
                 [](const QLayoutItem* item) { return !item->isEmpty(); });
    return result;
}

bool LineDockLayout::hasShownItems() const
{
    return !shownItems().isEmpty();
}

void LineDockLayout::addItem(QLayoutItem* item)
{
    items.append(item);
    invalidate();
}

QLayoutItem* LineDockLayout::itemAt(int index) const
{
    return items.value(index);
}

QLayoutItem* LineDockLayout::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    QLayoutItem* item = items.takeAt(index);
    // The pending scroll target is forgotten, so an item that is taken and deleted is not used
    // afterwards.
    if (item == scrollTarget)
        scrollTarget = nullptr;
    invalidate();
    return item;
}

int LineDockLayout::count() const
{
    return items.size();
}

QSize LineDockLayout::sizeHint() const
{
    QSize size(0, 0);
    for (const QLayoutItem* item : shownItems()) {
        const QSize hint = item->sizeHint();
        size.setWidth(std::max(size.width(), hint.width()));
        size.setHeight(size.height() + hint.height());
    }
    return size;
}

QSize LineDockLayout::minimumSize() const
{
    // Groups that do not fit are scrolled: the largest one must fit.
    QSize size(0, 0);
    for (const QLayoutItem* item : shownItems())
        size = size.expandedTo(item->minimumSize());
    return size;
}

QSize LineDockLayout::maximumSize() const
{
    const QList<QLayoutItem*> shown = shownItems();
    // Heights are summed in 64 bits and then capped, so many unbounded groups cannot overflow. An
    // empty line is unbounded.
    qint64 height = shown.isEmpty() ? QLAYOUTSIZE_MAX : 0;
    for (const QLayoutItem* item : shown)
        height += item->maximumSize().height();
    return QSize(QLAYOUTSIZE_MAX, int(std::min<qint64>(height, QLAYOUTSIZE_MAX)));
}

Qt::Orientations LineDockLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

void LineDockLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QList<QLayoutItem*> shown = shownItems();
    int total = 0;
    for (const QLayoutItem* item : shown)
        total += item->sizeHint().height();

    const bool scrolled = total > rect.height();
    int barWidth = 0;
    if (scrolled) {
        barWidth = scrollBar->sizeHint().width();
        // Signals are blocked, so the setValue call below does not re-enter setGeometry through
        // onValueChanged.
        const QSignalBlocker blocker(scrollBar);
        scrollBar->setRange(0, total - rect.height());
        scrollBar->setPageStep(rect.height());
        scrollBar->setValue(-scrollOffset);
        // Reading back the clamped value keeps the offset inside the range when the range has
        // shrunk.
        scrollOffset = -scrollBar->value();
        scrollBar->setGeometry(rect.right() - barWidth + 1, rect.top(), barWidth, rect.height());
        scrollBar->show();
    } else {
        scrollOffset = 0;
        scrollBar->hide();
    }

    // Room left over goes to the last group, as far as it can grow.
    const int spare = scrolled ? 0 : rect.height() - total;
    int y = rect.top() + scrollOffset;
    for (QLayoutItem* item : shown) {
        int height = item->sizeHint().height();
        if (item == shown.last())
            height = std::min(height + spare, std::max(height, item->maximumSize().height()));
        const QRect place(rect.left(), y, rect.width() - barWidth, height);
        // Groups scrolled above the top go there: a widget item would clip
        // them at the parent's edge.
        if (QWidget* widget = item->widget())
            widget->setGeometry(place);
        else
            item->setGeometry(place);
        y += height;
    }

    // A group asked to scroll into view is scrolled to only now, after the groups have their new
    // places.
    if (QLayoutItem* target = std::exchange(scrollTarget, nullptr))
        emit scrollToWidget(target->widget());
}

void LineDockLayout::invalidate()
{
    QLayout::invalidate();
    // FloatingDock connects to this signal with a queued connection, so it resizes once the layout
    // work is over.
    emit FloatingDockAdjustSize();
}

void LineDockLayout::applyLayout()
{
    invalidate();
    activate();
}

void LineDockLayout::onValueChanged(int value)
{
    // The scroll bar already stands at this value, so only the groups are moved.
    scrollOffset = -value;
    setGeometry(geometry());
}

void LineDockLayout::onChildGroupTabChanged(int)
{
    auto* widget = qobject_cast<QWidget*>(sender());
    // Only a shown group that is still in this layout is brought into view.
    if (widget && widget->isVisible() && indexOf(widget) >= 0)
        onScrollToWidget(widget);
}

void LineDockLayout::onScrollToWidget(const QWidget* w)
{
    if (!w || scrollBar->isHidden())
        return;
    const int value = scrollBar->value();
    const int page = scrollBar->pageStep();
    // Positions are measured in scrolled content. With the bar at 50, a group 20 below the
    // layout's top starts at 70.
    const int top = w->geometry().top() - geometry().top() + value;
    const int bottom = w->geometry().bottom() - geometry().top() + value;
    if (top >= value && bottom < value + page)
        return;
    if (bottom - top + 1 <= page)
        scrollBar->setValue(top < value ? top : bottom - page + 1);
    else
        scrollBar->setValue(top);
}

void LineDockLayout::onShowScrollBar() {}

void LineDockLayout::onScrollGroup()
{
    auto* group = qobject_cast<DockPanelGroup*>(sender());
    if (!group || scrollBar->isHidden())
        return;
    for (QLayoutItem* item : qAsConst(items)) {
        if (!item->isEmpty() && item->widget() == group) {
            // The scroll to the target happens at the end of the layout pass that follows.
            scrollTarget = item;
            setGeometry(geometry());
            return;
        }
    }
}

}  // namespace Orvel::GUI
