/*
 * Makes a dock of a panel group. It accepts any nonempty set of areas as a tab drop and offers a
 * zone only while the cursor is over its header. On a drop it moves every panel of every group in
 * the floating dock's line into its own layout before the insertion point, then hides the floating
 * dock. The group's layout calls back through updateShown, showLineDock and endBlink to show or
 * hide the group by the claim rules and to stop a blink. blink runs a colour animation whose
 * values repaint the header strip until it ends.
 */
#include "orvellib/gui/docks/DockPanelGroup.h"

#include "orvellib/gui/docks/DockPanel.h"
#include "orvellib/gui/docks/DockPanelGroupLayout.h"
#include "orvellib/gui/docks/FloatingDock.h"
#include "orvellib/gui/docks/GroupLine.h"
#include "orvellib/gui/effects/BlinkAnimation.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QVariantAnimation>

#include <algorithm>

namespace Orvel::GUI {
namespace {

// The line of groups that a line or floating dock lays out, or null for
// any other widget.
const GroupLine* lineOf(const QWidget* dock)
{
    // dynamic_cast is needed because layout() is only a QLayout; any other layout gives null.
    return dock ? dynamic_cast<const GroupLine*>(dock->layout()) : nullptr;
}

bool hasVisiblePanel(const DockPanelGroup& group, bool (DockPanel::*test)() const)
{
    const DockPanelGroupLayout* layout = group.panelLayout();
    if (!layout)
        return false;
    const QList<DockPanel*> panels = layout->visiblePanels();
    // Applies the given member test to each visible panel, for example
    // &DockPanel::doesClaimLineDock.
    return std::any_of(panels.begin(), panels.end(), [test](const DockPanel* panel) { return (panel->*test)(); });
}

}  // namespace

DockPanelGroup::DockPanelGroup(QWidget* parent)
    : BaseDock(parent)
{
    // Passing the group to the QLayout base installs the layout on it, which is how panelLayout
    // finds it.
    auto* layout = new DockPanelGroupLayout(this, *this);
    connect(layout, &DockPanelGroupLayout::currentChanged, this, &DockPanelGroup::currentChanged);
}

DockPanelGroupLayout* DockPanelGroup::panelLayout() const
{
    return qobject_cast<DockPanelGroupLayout*>(layout());
}

void DockPanelGroup::addPanel(DockPanel* panel)
{
    if (DockPanelGroupLayout* layout = panelLayout())
        layout->insertPanel(panel);
}

void DockPanelGroup::blink()
{
    // Any running blink is ended first, so a single animation drives blinkColor.
    On_BlickColorFinished();
    blinkAnimation = startBlinkAnimation(this, palette().color(QPalette::Window),
                                         palette().color(QPalette::Highlight));
    connect(blinkAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { On_BlickColorChanged(value.value<QColor>()); });
    connect(blinkAnimation, &QVariantAnimation::finished, this, &DockPanelGroup::On_BlickColorFinished);
    emit scrollGroup();
}

QColor DockPanelGroup::headerBlinkColor() const
{
    // blinkColor keeps its last value after a blink, so the live animation pointer decides.
    return blinkAnimation ? blinkColor : QColor();
}

std::pair<bool, fDockArea> DockPanelGroup::acceptsArea(fDockArea areas) const
{
    // Panels join a group as tabs whatever side they were meant for.
    return {int(areas) != 0, areas};
}

fDockType DockPanelGroup::dockTypesAt(fDockArea) const
{
    return DockType::TabDockType;
}

PDockOptions DockPanelGroup::dockOptionsAt(QPoint cursorPos, fDockArea areas, FloatingDock*)
{
    const DockPanelGroupLayout* layout = panelLayout();
    const auto [inside, local] = localCursor(cursorPos);
    // Only the header takes a drop: with a 24-pixel header, a cursor at local y 30 offers nothing.
    if (!layout || !inside || local.y() >= layout->headerHeight())
        return nullptr;
    const QTabBar* bar = layout->headerTabBar();
    // tabAt needs tab-bar coordinates; a hidden bar (a single tab) gives no index, so the drop
    // appends.
    const int tab = bar->isVisible() ? bar->tabAt(bar->mapFrom(this, local)) : -1;
    auto options = std::make_shared<DockOptions>();
    options->area = areas;
    options->zoneRect = zoneRectFromLocal(rect());
    // For example, three visible panels and no tab under the cursor give index 3, the end.
    options->insertIndex = tab >= 0 ? tab : int(layout->visiblePanels().size());
    return options;
}

void DockPanelGroup::dockFloating(FloatingDock* floating, PDockOptions options)
{
    DockPanelGroupLayout* layout = panelLayout();
    if (!layout)
        return;
    const QList<DockPanel*> visible = layout->visiblePanels();
    // value() gives null past the end, and inserting before null appends.
    DockPanel* before = visible.value(options->insertIndex);
    // Every panel is inserted before the same panel, so the moved panels keep their line and tab
    // order.
    for (DockPanelGroup* group : lineOf(floating)->groups()) {
        if (const DockPanelGroupLayout* source = group->panelLayout()) {
            for (DockPanel* panel : source->panels())
                layout->insertPanel(panel, before);
        }
    }
    floating->hide();
}

void DockPanelGroup::updateShown()
{
    const DockPanelGroupLayout* layout = panelLayout();
    // The group is hidden when it has no visible panel or when the claim rule applies.
    setVisible(layout && !layout->visiblePanels().isEmpty() && !hiddenByRule());
}

// A group with visible panels stays hidden when none of its visible panels
// claims its line dock or keeps the group shown, and a visible panel of some
// group in the same line dock claims it.
bool DockPanelGroup::hiddenByRule() const
{
    // A group holding its own claiming or keeping panel is never hidden by the rule.
    if (hasVisiblePanel(*this, &DockPanel::doesClaimLineDock)
        || hasVisiblePanel(*this, &DockPanel::doesKeepGroupShown))
        return false;
    // Only a group placed in a line or floating dock can be hidden by another group's claim.
    const GroupLine* line = lineOf(parentWidget());
    if (!line)
        return false;
    const QList<DockPanelGroup*> groups = line->groups();
    return std::any_of(groups.begin(), groups.end(), [](const DockPanelGroup* other) {
        return hasVisiblePanel(*other, &DockPanel::doesClaimLineDock);
    });
}

void DockPanelGroup::showLineDock()
{
    if (lineOf(parentWidget()))
        parentWidget()->show();
}

void DockPanelGroup::endBlink()
{
    On_BlickColorFinished();
}

QRect DockPanelGroup::headerStrip() const
{
    const DockPanelGroupLayout* layout = panelLayout();
    if (!layout)
        return rect();
    const int barHeight = layout->headerTabBar()->sizeHint().height();
    // The strip lies inside the one-pixel frame: a width of 200 and a bar height of 24 give the
    // corners (1,1) and (198,22).
    return QRect(QPoint(1, 1), QPoint(width() - 2, barHeight - 2));
}

void DockPanelGroup::On_BlickColorChanged(QColor value)
{
    // Values that arrive while the group is hidden are dropped without a repaint.
    if (!isVisible())
        return;
    blinkColor = value;
    update(headerStrip());
}

void DockPanelGroup::On_BlickColorFinished()
{
    if (!blinkAnimation)
        return;
    const QVariantAnimation* ended = endBlinkAnimation(this, blinkAnimation);
    // Unless the call came from that ended animation, the whole group is repainted to wipe the
    // highlight.
    if (sender() != ended)
        update();
}

void DockPanelGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Raised;
    // A raised one-pixel frame, the same width the layout reserves on each side.
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    const QColor highlight = headerBlinkColor();
    // Painted over the frame only while a blink runs.
    if (highlight.isValid())
        painter.fillRect(headerStrip(), highlight);
}

}  // namespace Orvel::GUI
