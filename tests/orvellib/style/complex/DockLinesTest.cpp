// The lines of the dock-area frames and of the separators between dock areas.
#include "tests/orvellib/style/harness/DockItems.h"

#include "orvellib/style/complex/DockLines.h"
#include "orvellib/style/support/StyleOptions.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

using namespace Orvel::Style;

namespace {

using LineSet = std::set<std::tuple<int, int, int, int>>;

// A set of tuples makes the comparison ignore the order and duplicates in the returned lines.
LineSet lineSet(const QVector<QLine>& lines)
{
    LineSet set;
    for (const QLine& line : lines)
        set.emplace(line.x1(), line.y1(), line.x2(), line.y2());
    return set;
}

// A dock area of 100 × 50: right 99, bottom 49.
constexpr int R = 99;
// R and B are passed as the area's right and bottom, so expected lines are written in those terms.
constexpr int B = 49;

// One dock-area case: the look, the area flags, the margins and title rectangle given, and the
// exact set of lines expected.
struct FrameRow {
    const char* what;
    DockLook look;
    int area;
    QMargins margins;
    QRect title;
    LineSet lines;
};

TEST(DockAreaFrameLines, FollowAreaMarginsAndLook)
{
    const auto classic = DockLook::Classic;
    const auto modern = DockLook::Modern;
    // In the classic look, left and right areas get top and bottom lines, and top and bottom areas
    // get side lines. A margin on the matching side adds the line on that edge. The modern look
    // draws fewer lines, adds a line under a title (its bottom at 19), and lets top and bottom
    // areas reach up to y = −4.
    const FrameRow rows[] = {
        {"classic left, no margins", classic, Qt::LeftDockWidgetArea, {}, {}, {{0, 0, R, 0}, {0, B, R, B}}},
        {"classic right, side margins",
         classic,
         Qt::RightDockWidgetArea,
         {1, 0, 2, 0},
         {},
         {{0, 0, R, 0}, {0, B, R, B}, {0, 0, 0, B}, {R, 0, R, B}}},
        {"classic left ignores top margin",
         classic,
         Qt::LeftDockWidgetArea,
         {0, 3, 0, 3},
         {},
         {{0, 0, R, 0}, {0, B, R, B}}},
        {"classic top, top margin",
         classic,
         Qt::TopDockWidgetArea,
         {0, 1, 0, 0},
         {},
         {{0, 0, 0, B}, {R, 0, R, B}, {0, 0, R, 0}}},
        {"classic bottom, bottom margin",
         classic,
         Qt::BottomDockWidgetArea,
         {0, 0, 0, 1},
         {},
         {{0, 0, 0, B}, {R, 0, R, B}, {0, B, R, B}}},
        {"classic no area", classic, 0, {1, 1, 1, 1}, {}, {{0, 0, 0, B}, {R, 0, R, B}}},
        {"modern left, no title", modern, Qt::LeftDockWidgetArea, {}, {}, {{0, B, R, B}}},
        {"modern left, title and left margin",
         modern,
         Qt::LeftDockWidgetArea,
         {1, 0, 0, 0},
         QRect(0, 0, 100, 20),
         {{0, B, R, B}, {0, 0, 0, B}, {0, 19, R, 19}}},
        {"modern top reaches above", modern, Qt::TopDockWidgetArea, {}, {}, {{0, -4, 0, B}, {R, -4, R, B}}},
        {"modern bottom, both margins",
         modern,
         Qt::BottomDockWidgetArea,
         {0, 1, 0, 1},
         {},
         {{0, -4, 0, B}, {R, -4, R, B}, {0, 0, R, 0}, {0, B, R, B}}},
        {"modern all areas", modern, Qt::AllDockWidgetAreas, {1, 1, 1, 1}, {}, {{0, 0, 0, B}, {R, 0, R, B}}},
    };
    // An empty LineSet row means no line at all may be drawn for that case.
    for (const FrameRow& row : rows)
        EXPECT_EQ(lineSet(dockAreaFrameLines(R, B, row.area, row.margins, row.title, row.look)), row.lines)
            << row.what;
}

// The enumerators follow the order of the option's four lists, so int(list) indexes the lists
// array below.
enum class List { First, Second, Third, Fourth };

struct SeparatorRow {
    const char* what;
    DockLook look;
    List list;
    QMargins margins;
    LineSet lines;
};

// One shown item with the geometry (10, 20)–(39, 59) in one of the four
// lists, in the first row.
TEST(DockSeparatorLines, FollowListMarginsAndLook)
{
    const auto classic = DockLook::Classic;
    const auto modern = DockLook::Modern;
    // Classic items get the same kind of edge lines as the area frames. In the modern look, the
    // first two lists give side lines that start one pixel above the item, and an item in the
    // second list also has them one pixel shorter at one end and one longer at the other.
    const SeparatorRow rows[] = {
        {"classic first, side margins",
         classic,
         List::First,
         {1, 0, 1, 0},
         {{10, 20, 39, 20}, {10, 59, 39, 59}, {10, 20, 10, 59}, {39, 20, 39, 59}}},
        {"classic second, no margins", classic, List::Second, {}, {{10, 20, 39, 20}, {10, 59, 39, 59}}},
        {"classic third, top margin",
         classic,
         List::Third,
         {0, 1, 0, 0},
         {{10, 20, 10, 59}, {39, 20, 39, 59}, {10, 20, 39, 20}}},
        {"classic fourth, bottom margin",
         classic,
         List::Fourth,
         {0, 0, 0, 1},
         {{10, 20, 10, 59}, {39, 20, 39, 59}, {10, 59, 39, 59}}},
        {"modern first, side margins", modern, List::First, {1, 0, 1, 0}, {{10, 19, 10, 59}, {39, 19, 39, 59}}},
        {"modern second, side margins", modern, List::Second, {1, 0, 1, 0}, {{10, 19, 10, 58}, {39, 19, 39, 60}}},
        {"modern first, no margins", modern, List::First, {}, {}},
        {"modern fourth, top and bottom margins",
         modern,
         List::Fourth,
         {0, 1, 0, 1},
         {{10, 20, 39, 20}, {10, 59, 39, 59}}},
    };
    for (const SeparatorRow& row : rows) {
        // Fresh items for each row, so one row's item cannot show up in another row's lines.
        DockItems items;
        StyleOptionDockAreaSeparators option;
        QLayoutItem* item = items.add(QRect(QPoint(10, 20), QPoint(39, 59)), row.margins);
        QList<QLayoutItem*>* lists[] = {&option.first, &option.second, &option.third, &option.fourth};
        // The first list always gets one row, because items in the other lists are drawn only for
        // rows the first list has. An item for the first list then replaces that null entry.
        option.first << nullptr;
        if (row.list == List::First)
            option.first[0] = item;
        else
            *lists[int(row.list)] << item;
        EXPECT_EQ(lineSet(dockSeparatorLines(option, row.look)), row.lines) << row.what;
    }
}

TEST(DockSeparatorLines, DrawOnlyShownMainWindowItemsInTheFirstListsRows)
{
    DockItems items;
    QWidget plain;
    QWidgetItem notMainWindowItem(&plain);
    StyleOptionDockAreaSeparators option;
    // Three rows in the first list: a shown item giving lines at y 0 and 9, an item added with
    // false, and a plain widget item. Neither of the last two draws anything.
    option.first << items.add(QRect(0, 0, 10, 10), {}) << items.add(QRect(0, 10, 10, 10), {}, false)
                 << &notMainWindowItem;
    // Rows beyond the first list are not drawn; a shorter list lacks rows.
    option.second << nullptr << nullptr << nullptr << items.add(QRect(50, 50, 10, 10), {});
    // The third list's item at x 20 gives the two side lines at x 20 and x 29.
    option.third << items.add(QRect(20, 0, 10, 10), {});
    EXPECT_EQ(lineSet(dockSeparatorLines(option, DockLook::Classic)),
              (LineSet {{0, 0, 9, 0}, {0, 9, 9, 9}, {20, 0, 20, 9}, {29, 0, 29, 9}}));
}

TEST(DockSeparatorLines, ItemWithoutWidgetHasNoMargins)
{
    DockItems items;
    StyleOptionDockAreaSeparators option;
    option.first << items.addWithoutWidget();
    // A null QRect spans 0..−1, so the expected lines run from x 0 to −1 at y 0 and at y −1.
    const QRect g;  // an item without a widget keeps the null geometry
    EXPECT_EQ(lineSet(dockSeparatorLines(option, DockLook::Classic)),
              (LineSet {{g.left(), g.top(), g.right(), g.top()}, {g.left(), g.bottom(), g.right(), g.bottom()}}));
    // Without margins the modern look draws no line for this item.
    EXPECT_TRUE(dockSeparatorLines(option, DockLook::Modern).isEmpty());
}

}  // namespace
