// The registry's zone search while a floating dock is dragged, and docking
// when it is dropped.
#include "DockFixtures.h"

#include "orvellib/gui/docks/DockList.h"
#include "orvellib/gui/docks/DockPanel.h"
#include "orvellib/gui/docks/DockPanelGroup.h"
#include "orvellib/gui/docks/DockPanelGroupLayout.h"
#include "orvellib/gui/docks/FloatingDock.h"
#include "orvellib/gui/docks/LineDockLayout.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Orvel::GUI;

// A dock of no library kind that offers its whole rectangle, or a zone with
// an invalid rectangle.
class OtherDock : public BaseDock {
public:
    // With validZone false the dock still makes an offer, but its zone rectangle is the empty
    // QRect(), which the invalid-rectangle test relies on.
    explicit OtherDock(bool validZone = true)
        : validZone(validZone)
    {
    }
    // Accepting every requested area unchanged means the area filter never rules this dock out;
    // only the search order decides whether it wins.
    std::pair<bool, fDockArea> acceptsArea(fDockArea areas) const override { return {true, areas}; }
    fDockType dockTypesAt(fDockArea) const override { return DockType::LineDockType | DockType::TabDockType; }
    // Gives no options when the first member of localCursor's result is false; otherwise it offers
    // the requested areas with either the whole dock rectangle or an empty one.
    PDockOptions dockOptionsAt(QPoint cursorPos, fDockArea areas, FloatingDock*) override
    {
        if (!localCursor(cursorPos).first)
            return nullptr;
        auto options = std::make_shared<DockOptions>();
        options->area = areas;
        options->zoneRect = validZone ? rect() : QRect();
        return options;
    }
    // Counts the drops, so a test can check that dockFloating ran, and how many times.
    void dockFloating(FloatingDock*, PDockOptions) override { ++docked; }

    bool validZone;
    int docked = 0;
};

// MinimisedLine is built like LeftLine; add minimises it only after showing it.
enum class Kind { LeftLine, RightLine, Group, Other, OtherFloating, MinimisedLine };

// A dragged floating dock with one group, shown with its group's header at
// the cursor; every other dock is a window that holds the cursor too.
class ZoneSearch : public ::testing::Test {
protected:
    // Settling before mapToGlobal lets the window and group reach their final geometry. The cursor
    // is then taken at the group's horizontal middle, 3 pixels below its top. For a group 280
    // wide, that is local point (140, 3).
    void SetUp() override
    {
        dragged = std::make_unique<FloatingDock>();
        draggedGroup = new DockPanelGroup;
        dragged->addGroup(draggedGroup);
        draggedGroup->addPanel(makePanel(draggedGroup, "Dragged"));
        dragged->setGeometry(100, 100, 300, 300);
        dragged->show();
        settle();
        cursor = draggedGroup->mapToGlobal(QPoint(draggedGroup->width() / 2, 3));
    }

    // Places the new dock so the cursor sits 50 pixels from its left and 3 below its top, so every
    // added dock overlaps the dragged one under the cursor. The returned pointer is owned by docks
    // and dangles once docks is cleared.
    BaseDock* add(Kind kind)
    {
        std::unique_ptr<BaseDock> dock;
        switch (kind) {
        case Kind::LeftLine:
        case Kind::MinimisedLine:
            dock = std::make_unique<LineDock>(nullptr, DockArea::LeftArea);
            break;
        case Kind::RightLine:
            dock = std::make_unique<LineDock>(nullptr, DockArea::RightArea);
            break;
        case Kind::Group: {
            auto group = std::make_unique<DockPanelGroup>();
            group->addPanel(makePanel(group.get(), "Target"));
            dock = std::move(group);
            break;
        }
        case Kind::Other:
            dock = std::make_unique<OtherDock>();
            break;
        case Kind::OtherFloating:
            dock = std::make_unique<FloatingDock>();
            break;
        }
        // The cursor lands 3 pixels below the dock's top, inside a group's header.
        dock->setGeometry(QRect(cursor - QPoint(50, 3), QSize(200, 200)));
        dock->show();
        // The state is set after show(), so the dock is registered and placed first and only then
        // minimised.
        if (kind == Kind::MinimisedLine)
            dock->setWindowState(Qt::WindowMinimized);
        docks.push_back(std::move(dock));
        return docks.back().get();
    }

    // Emits the signal a drag would emit from the dragged dock. The registry's choice is then read
    // back through currentDock(). The defaults accept both dock types and every area.
    void drag(fDockType type = DockType::LineDockType | DockType::TabDockType,
              fDockArea areas = DockArea::AllAreas)
    {
        emit dragged->showDockZone(cursor, type, areas);
    }

    // Every test reads the same DockList instance, so the current dock chosen in one step is still
    // visible in the next.
    static DockList& registry() { return DockList::instance(); }

    std::unique_ptr<FloatingDock> dragged;
    DockPanelGroup* draggedGroup = nullptr;
    QPoint cursor;
    // Destroying these docks, by clearing the vector or at teardown, is how tests remove
    // candidates from the search.
    std::vector<std::unique_ptr<BaseDock>> docks;
};

// One search scenario: the docks to add in registration order, the types and areas the drag
// offers, and the expected winner.
struct SearchCase {
    const char* name;
    std::vector<Kind> docks;
    fDockType type;
    fDockArea areas;
    int winner;  // index into docks, -1 for no zone
};

const fDockType anyType = DockType::LineDockType | DockType::TabDockType;

// For example, in the first case the line dock is registered last, yet it wins over the Other and
// Group docks at the same cursor. Each case also checks that only the winner shows an indicator.
TEST_F(ZoneSearch, FirstOfferInSortOrderWins)
{
    const SearchCase cases[] = {
        {"line docks are asked first", {Kind::Other, Kind::Group, Kind::LeftLine}, anyType, DockArea::AllAreas, 2},
        {"the earlier registered line dock wins", {Kind::LeftLine, Kind::LeftLine}, anyType, DockArea::AllAreas, 0},
        {"a floating dock counts as a line dock",
         {Kind::Group, Kind::OtherFloating},
         anyType,
         DockArea::AllAreas,
         1},
        {"groups before other docks", {Kind::Other, Kind::Group}, anyType, DockArea::AllAreas, 1},
        {"other docks last", {Kind::Other}, anyType, DockArea::AllAreas, 0},
        {"a line dock on another side is skipped", {Kind::RightLine, Kind::Group}, anyType, DockArea::LeftArea, 1},
        {"a line dock on the offered side", {Kind::Group, Kind::RightLine}, anyType, DockArea::RightArea, 1},
        {"tabs only: groups take them",
         {Kind::LeftLine, Kind::Group},
         DockType::TabDockType,
         DockArea::AllAreas,
         1},
        {"lines only: groups refuse", {Kind::Group}, DockType::LineDockType, DockArea::AllAreas, -1},
        {"a minimised dock is skipped", {Kind::MinimisedLine, Kind::Group}, anyType, DockArea::AllAreas, 1},
        {"never into itself or its own groups", {}, anyType, DockArea::AllAreas, -1},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the previous case's docks so that only this case's docks, plus the dragged dock
        // and its group, lie under the cursor.
        docks.clear();
        for (Kind kind : c.docks)
            add(kind);
        drag(c.type, c.areas);
        // A winner of -1 means no dock should be current.
        BaseDock* expected = c.winner < 0 ? nullptr : docks.at(c.winner).get();
        EXPECT_EQ(registry().currentDock(), expected);
        for (const auto& dock : docks)
            EXPECT_EQ(dock->isZoneIndicatorShown(), dock.get() == expected);
        // The dragged dock and its own group hold the cursor too, yet they must never receive the
        // zone.
        EXPECT_FALSE(dragged->isZoneIndicatorShown());
        EXPECT_FALSE(draggedGroup->isZoneIndicatorShown());
    }
}

// The dock is current even though its zone has an empty rectangle, so no indicator is drawn. A
// drop still reaches dockFloating exactly once and then clears the current dock.
TEST_F(ZoneSearch, ZoneWithInvalidRectangleIsCurrentButNotShown)
{
    // Kept out of docks and owned here, so the fixture's vector plays no part in this test.
    auto dock = std::make_unique<OtherDock>(false);
    dock->setGeometry(QRect(cursor - QPoint(50, 3), QSize(200, 200)));
    dock->show();
    drag();
    EXPECT_EQ(registry().currentDock(), dock.get());
    EXPECT_FALSE(dock->isZoneIndicatorShown());
    emit dragged->takeMe();
    EXPECT_EQ(dock->docked, 1);
    EXPECT_EQ(registry().currentDock(), nullptr);
}

TEST_F(ZoneSearch, MovingAwayHidesTheIndicator)
{
    BaseDock* line = add(Kind::LeftLine);
    drag();
    ASSERT_TRUE(line->isZoneIndicatorShown());
    // (-500, -500) lies outside every dock, so the search finds nothing and the earlier indicator
    // must be removed.
    emit dragged->showDockZone(QPoint(-500, -500), anyType, DockArea::AllAreas);
    EXPECT_EQ(registry().currentDock(), nullptr);
    EXPECT_FALSE(line->isZoneIndicatorShown());
}

// After the drop the dragged group belongs to the line dock's layout, and the floating dock is
// empty and hidden. The current dock is cleared, so a repeated takeMe finds no zone.
TEST_F(ZoneSearch, DropDocksIntoTheCurrentZoneOnce)
{
    auto* line = static_cast<LineDock*>(add(Kind::LeftLine));
    drag();
    ASSERT_EQ(registry().currentDock(), line);
    emit dragged->takeMe();
    EXPECT_EQ(line->lineLayout()->groups(), QList<DockPanelGroup*> {draggedGroup});
    EXPECT_TRUE(dragged->lineLayout()->groups().isEmpty());
    EXPECT_TRUE(dragged->isHidden());
    EXPECT_EQ(registry().currentDock(), nullptr);
    EXPECT_FALSE(line->isZoneIndicatorShown());
    // The zone was consumed: a second drop does nothing.
    emit dragged->takeMe();
    EXPECT_EQ(line->lineLayout()->groups().size(), 1);
}

// takeMe with no drag before it has no current dock, so the group stays in the floating dock and
// the line dock stays empty.
TEST_F(ZoneSearch, DropWithoutZoneDoesNothing)
{
    BaseDock* line = add(Kind::LeftLine);
    emit dragged->takeMe();
    EXPECT_EQ(registry().currentDock(), nullptr);
    EXPECT_EQ(dragged->lineLayout()->groups(), QList<DockPanelGroup*> {draggedGroup});
    EXPECT_TRUE(static_cast<LineDock*>(line)->lineLayout()->groups().isEmpty());
}

TEST_F(ZoneSearch, DockDestroyedWhileCurrentIsForgotten)
{
    add(Kind::LeftLine);
    drag();
    ASSERT_NE(registry().currentDock(), nullptr);
    // Destroying the current dock must clear the registry's pointer; otherwise the takeMe below
    // would dock into a deleted object.
    docks.clear();
    EXPECT_EQ(registry().currentDock(), nullptr);
    emit dragged->takeMe();
    EXPECT_EQ(dragged->lineLayout()->groups(), QList<DockPanelGroup*> {draggedGroup});
    // The registry holds only docks that exist.
    for (BaseDock* dock : registry().registeredDocks())
        EXPECT_TRUE(dock == dragged.get() || dock == draggedGroup);
}

// Called on the registry directly rather than through a floating dock's signal, comeToMe docks
// nothing and updateDockZone finds no zone, even at the same cursor and types that drag() used;
// both only clear the current zone.
TEST_F(ZoneSearch, CallsFromOutsideAFloatingDockOnlyClearTheZone)
{
    auto* line = static_cast<LineDock*>(add(Kind::LeftLine));
    drag();
    ASSERT_EQ(registry().currentDock(), line);
    registry().comeToMe();
    EXPECT_EQ(registry().currentDock(), nullptr);
    EXPECT_FALSE(line->isZoneIndicatorShown());
    EXPECT_TRUE(line->lineLayout()->groups().isEmpty());

    drag();
    ASSERT_EQ(registry().currentDock(), line);
    registry().updateDockZone(cursor, anyType, DockArea::AllAreas);
    EXPECT_EQ(registry().currentDock(), nullptr);
    EXPECT_FALSE(line->isZoneIndicatorShown());
}

// Offering tabs only makes the header-covering group the target. Its existing "Target" panel keeps
// first place, and the dropped "Dragged" panel follows it.
TEST_F(ZoneSearch, DroppedOnAGroupHeaderThePanelsJoinAsTabs)
{
    auto* group = static_cast<DockPanelGroup*>(add(Kind::Group));
    drag(DockType::TabDockType);
    ASSERT_EQ(registry().currentDock(), group);
    emit dragged->takeMe();
    QStringList titles;
    // A panel's title is read from its toggle action's text, which carries the name given to
    // makePanel.
    for (DockPanel* panel : group->panelLayout()->visiblePanels())
        titles << panel->toggleViewAction()->text();
    EXPECT_EQ(titles, QStringList({"Target", "Dragged"}));
    EXPECT_TRUE(draggedGroup->isHidden());
    EXPECT_TRUE(dragged->isHidden());
}

}  // namespace
