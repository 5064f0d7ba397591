// The floating dock's size, its visibility with its parent window, a drag
// by its header onto a line dock, and where a panel's menu opens.
#include "DockFixtures.h"

#include "orvellib/gui/docks/DockList.h"
#include "orvellib/gui/docks/DockPanel.h"
#include "orvellib/gui/docks/DockPanelGroup.h"
#include "orvellib/gui/docks/DockPanelGroupLayout.h"
#include "orvellib/gui/docks/FloatingDock.h"
#include "orvellib/gui/docks/LineDockLayout.h"
#include "orvellib/gui/MenuPlacement.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Orvel::GUI;

// A 2000-pixel panel asks for more than the screen. adjustSize caps the height at nine tenths of
// the primary screen with integer division, so a 1080-pixel screen gives 972.
TEST(FloatingDock, TallContentGetsNineTenthsOfTheScreen)
{
    FloatingDock dock;
    auto* group = new DockPanelGroup;
    dock.addGroup(group);
    group->addPanel(makePanel(group, "Tall", QSize(150, 2000)));
    dock.show();
    // Settling before adjustSize lets the shown layout report real size hints.
    settle();
    dock.adjustSize();
    const int screenHeight = QApplication::primaryScreen()->geometry().height();
    EXPECT_EQ(dock.height(), screenHeight * 9 / 10);
    EXPECT_GE(dock.width(), dock.minimumWidth());
    // The groups that do not fit are scrolled.
    EXPECT_FALSE(dock.lineLayout()->verticalScrollBar()->isHidden());
}

// Two groups of 100 and 50 fit, so the dock takes exactly the line layout's size hint plus its top
// and bottom margins, and no scroll bar appears.
TEST(FloatingDock, SmallContentGetsItsPreferredHeight)
{
    FloatingDock dock;
    auto* group = new DockPanelGroup;
    auto* last = new DockPanelGroup;
    dock.addGroup(group);
    dock.addGroup(last);
    DockPanel* panel = makePanel(group, "Small", QSize(150, 100));
    group->addPanel(panel);
    last->addPanel(makePanel(last, "Last", QSize(150, 50)));
    dock.show();
    settle();
    dock.adjustSize();
    // The second settle lets the resize reach the groups before their content heights are read.
    settle();
    const QMargins margins = dock.contentsMargins();
    EXPECT_EQ(dock.height(), dock.lineLayout()->sizeHint().height() + margins.top() + margins.bottom());
    EXPECT_TRUE(dock.lineLayout()->verticalScrollBar()->isHidden());
    // The content of a group that gets no spare room is shown at the height
    // it asks for.
    EXPECT_TRUE(panel->contentWidget()->isVisible());
    EXPECT_EQ(panel->contentWidget()->height(), 100);
}

// adjustSize on a hidden dock changes neither its size nor its maximum height, which stays
// unbounded.
TEST(FloatingDock, HiddenDockKeepsItsSize)
{
    FloatingDock dock;
    auto* group = new DockPanelGroup;
    dock.addGroup(group);
    group->addPanel(makePanel(group, "Tall", QSize(150, 2000)));
    dock.hide();  // adding a panel showed it
    const QSize before = dock.size();
    dock.adjustSize();
    EXPECT_EQ(dock.size(), before);
    EXPECT_EQ(dock.maximumHeight(), QWIDGETSIZE_MAX);
}

// A 40-pixel font must make the top margin, where the header is drawn, grow to at least the font's
// line height.
TEST(FloatingDock, HeaderFollowsTheFont)
{
    FloatingDock dock;
    const int before = dock.contentsMargins().top();
    QFont large = dock.font();
    large.setPixelSize(40);
    dock.setFont(large);
    EXPECT_GT(dock.contentsMargins().top(), before);
    EXPECT_GE(dock.contentsMargins().top(), QFontMetrics(large).height());
}

struct ParentStateCase {
    const char* name;
    // Each state is applied in list order, so a restore can follow a minimise.
    std::vector<Qt::WindowStates> states;  // the parent window's, in turn
    bool withPanel;
    bool shown;
};

// The dock is shown only when its parent window is not minimised and it has a panel to show. With
// its only group hidden, restoring the window still leaves it hidden.
TEST(FloatingDock, FollowsItsParentWindow)
{
    const ParentStateCase cases[] = {
        {"maximised with a panel", {Qt::WindowMaximized}, true, true},
        {"minimised", {Qt::WindowMinimized}, true, false},
        {"restored after minimising", {Qt::WindowMinimized, Qt::WindowNoState}, true, true},
        {"nothing to show", {Qt::WindowMinimized, Qt::WindowNoState}, false, false},
    };
    for (const ParentStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The window lives on the stack for one case; the dock is its child and goes away with it.
        QWidget window;
        auto* dock = new FloatingDock(&window);
        auto* group = new DockPanelGroup;
        dock->addGroup(group);
        if (c.withPanel)
            group->addPanel(makePanel(group, "Panel"));
        else
            group->hide();
        window.show();
        for (Qt::WindowStates states : c.states)
            window.setWindowState(states);
        EXPECT_EQ(dock->isVisible(), c.shown);
    }
}

// The user drags a floating dock with two groups by its header onto a line
// dock below its group, and drops it where the indicator shows.
TEST(FloatingDock, DraggedByItsHeaderOntoALineDock)
{
    auto target = std::make_unique<LineDock>();
    auto* resident = new DockPanelGroup;
    target->addGroup(resident);
    resident->addPanel(makePanel(resident, "Resident", QSize(150, 60)));
    // The target sits at (50, 50), well left of the floating dock at (400, 100), so the two never
    // overlap.
    target->setGeometry(50, 50, 200, 400);
    target->show();

    FloatingDock floating;
    auto* first = new DockPanelGroup;
    auto* second = new DockPanelGroup;
    floating.addGroup(first);
    floating.addGroup(second);
    first->addPanel(makePanel(first, "First", QSize(150, 60)));
    second->addPanel(makePanel(second, "Second", QSize(150, 60)));
    floating.setGeometry(400, 100, 200, 200);
    floating.show();
    settle();

    // Local point (20, 3) lies in the floating dock's header, the part a drag grabs.
    const QPoint grab = floating.mapToGlobal(QPoint(20, 3));
    // The last group takes the line's free room: its bottom edge is the zone
    // below it.
    const QPoint drop = target->mapToGlobal(QPoint(100, resident->geometry().bottom() - 3));
    // Builds each mouse event with both the local and the global position. sendEvent delivers it
    // at once, so the checks can follow without an event loop.
    auto send = [&floating](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent event(type, floating.mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&floating, &event);
    };
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    send(QEvent::MouseMove, drop, Qt::LeftButton);
    // The frame moves by the cursor's travel: with drop - grab = (dx, dy), its top-left becomes
    // (400 + dx, 100 + dy).
    EXPECT_EQ(floating.frameGeometry().topLeft(), QPoint(400, 100) + (drop - grab));
    ASSERT_EQ(DockList::instance().currentDock(), target.get());
    EXPECT_TRUE(target->isZoneIndicatorShown());
    // Index 1 places the dropped groups after the resident, which is index 0.
    EXPECT_EQ(DockList::instance().currentOptions()->insertIndex, 1);
    send(QEvent::MouseButtonRelease, drop, Qt::NoButton);
    settle();

    // Both groups arrive in their floating order, after the resident.
    EXPECT_EQ(target->lineLayout()->groups(), QList<DockPanelGroup*>({resident, first, second}));
    EXPECT_FALSE(first->isHidden());
    EXPECT_FALSE(second->isHidden());
    EXPECT_TRUE(floating.isHidden());
    EXPECT_FALSE(target->isZoneIndicatorShown());
    EXPECT_EQ(DockList::instance().currentDock(), nullptr);
}

struct MenuCase {
    const char* name;
    QPoint wanted;
    QPoint placed;
};

// The menu is shifted left or up by its overflow. At x 750 its right edge would be 850, past 800,
// so x becomes 800 - 100 = 700. At y 500 its bottom would be 700, past 600, so y becomes 400. A
// menu ending exactly at 800 or 600 stays where it is.
TEST(MenuPlacement, KeptInsideTheAvailableArea)
{
    const QRect available(0, 0, 800, 600);
    const QSize menu(100, 200);
    const MenuCase cases[] = {
        {"fits", {10, 20}, {10, 20}},
        {"ends exactly at the corner", {700, 400}, {700, 400}},
        {"past the right edge", {750, 20}, {700, 20}},
        {"past the bottom edge", {10, 500}, {10, 400}},
        {"past both", {790, 590}, {700, 400}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(menuPopupPosition(c.wanted, menu, available), c.placed);
    }
}

}  // namespace
