// The pure geometry of the control elements: progress fills and labels, tool
// bar lines, splitter grips and rounded scroll-bar sliders.
#include "orvellib/style/controls/ControlDrawers.h"
#include "orvellib/style/controls/ProgressGeometry.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Orvel::Style::Controls;

namespace {

// Collects each chunk's left x, so a whole row of positions can be compared in one EXPECT_EQ.
std::vector<int> chunkLefts(const ProgressFill& fill)
{
    std::vector<int> lefts;
    for (const QRect& chunk : fill.chunks)
        lefts.push_back(chunk.left());
    return lefts;
}

TEST(ProgressFill, HalfOfAHundredByTwentyBar)
{
    // Arguments after the values are the m value, the busy chunk width and the animation step.
    // Chunks are 16 square because the 20-pixel height loses 2 pixels on each side: 20 − 4 = 16.
    const auto fill = progressFill(QRect(0, 0, 100, 20), {0, 100, 50}, 1, 10, 0);
    ASSERT_TRUE(fill);
    // avail 96, length 48 from x = 2; squares of 16 every 17 pixels, the last
    // one cut by the clip at 48 pixels.
    EXPECT_EQ(fill->area, QRect(2, 2, 48, 16));
    EXPECT_EQ(chunkLefts(*fill), (std::vector<int> {2, 19, 36}));
    // The last chunk, starting at 36, still reports the full 16 by 16 size, ending at 51. Only the
    // area stops it at x 49 (2 + 48 − 1).
    for (const QRect& chunk : fill->chunks)
        EXPECT_EQ(chunk.size(), QSize(16, 16));
}

// Each row must yield an empty result rather than a zero-sized fill. All rows pass step 7, which
// does not rescue any of them.
TEST(ProgressFill, NothingWhereTheBarHasNoRoomOrNoRange)
{
    struct Row {
        const char* name;
        QRect rect;
        ProgressValues values;
        int m;
        int busyChunk;
    };
    const Row rows[] = {
        {"minimum equal to a non-zero maximum", QRect(0, 0, 100, 20), {5, 5, 5}, 1, 10},
        {"progress -1 (reset)", QRect(0, 0, 100, 20), {0, 100, -1}, 1, 10},
        {"height 0", QRect(0, 0, 100, 0), {0, 100, 50}, 1, 10},
        {"height 3", QRect(0, 0, 100, 3), {0, 100, 50}, 1, 10},
        {"height 4 (squares of 0)", QRect(0, 0, 100, 4), {0, 100, 50}, 1, 10},
        {"width 0", QRect(0, 0, 0, 20), {0, 100, 100}, 1, 10},
        {"width 3", QRect(0, 0, 3, 20), {0, 100, 100}, 1, 10},
        {"busy, width 1 and a chunk of 0", QRect(0, 0, 1, 20), {0, 0, 0}, 0, 0},
        {"progress at the minimum", QRect(0, 0, 100, 20), {0, 100, 0}, 1, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(progressFill(row.rect, row.values, row.m, row.busyChunk, 7));
    }
}

// The bar's inner length is 96 (100 − 4). Middle, full and empty follow from that even for INT_MIN
// to INT_MAX, whose span does not fit in an int. Progress above the maximum clamps to 96.
TEST(ProgressFill, LengthStaysWithinTheBarForAnyRange)
{
    struct Row {
        const char* name;
        ProgressValues values;
        int length;
    };
    const Row rows[] = {
        {"widest range, middle", {INT_MIN, INT_MAX, 0}, 48},
        {"widest range, full", {INT_MIN, INT_MAX, INT_MAX}, 96},
        {"widest range, empty", {INT_MIN, INT_MAX, INT_MIN}, 0},
        {"above the maximum", {0, 10, 1000}, 96},
        {"below the minimum", {0, 10, -50}, 0},
        {"height 5, squares of 1", {0, 100, 100}, 96},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto fill = progressFill(QRect(0, 0, 100, 20), row.values, 1, 10, 0);
        // A missing fill counts as length 0, which covers the empty and below-the-minimum rows
        // where no fill is returned.
        EXPECT_EQ(fill ? fill->area.width() : 0, row.length);
    }
    // A 5-pixel-high bar leaves squares of 5 − 4 = 1. They start 2 pixels apart, one pixel of
    // square plus one of gap.
    const auto thin = progressFill(QRect(0, 0, 100, 5), {0, 100, 100}, 1, 10, 0);
    ASSERT_TRUE(thin);
    EXPECT_EQ(thin->chunks.front().size(), QSize(1, 1));
    EXPECT_EQ(thin->chunks[1].left() - thin->chunks[0].left(), 2);
}

TEST(ProgressFill, BusyBlockAdvancesWithTheStepAndWraps)
{
    // avail 96, chunk 24: the block enters from the left, moves one pixel per
    // step and starts again after avail + chunk = 120 steps.
    struct Row {
        int step;
        int start;
    };
    // Step 250 is 10 past one full cycle of 120 (250 − 240), so its block starts 10 pixels further
    // than at step 0: 2 + 10 − 24 = −12. Steps before 24 place the block partly left of the inner
    // edge, yet its area keeps the full 24-pixel width.
    const Row rows[] = {{0, 2 - 24}, {1, 3 - 24}, {24, 2}, {60, 38}, {119, 97}, {120, 2 - 24}, {250, 2 + 10 - 24}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        const auto fill = progressFill(QRect(0, 0, 100, 20), {0, 0, 0}, 1, 24, row.step);
        ASSERT_TRUE(fill);
        EXPECT_EQ(fill->area, QRect(row.start, 2, 24, 16));
    }
}

// The order of the lines matters, since whole vectors are compared. Which edges get a line, and
// which of them is the shadow, depends on both the area and the bar's place in its line.
// NoToolBarArea gets no lines.
TEST(ToolBarLines, ByAreaAndPositionInTheLine)
{
    using P = QStyleOptionToolBar;
    using E = ToolBarEdge;
    struct Row {
        Qt::ToolBarArea area;
        P::ToolBarPosition position;
        std::vector<std::pair<E, bool>> lines;  // edge, shadow
    };
    const Row rows[] = {
        {Qt::TopToolBarArea, P::OnlyOne, {{E::Bottom, false}, {E::SecondBottom, true}, {E::Top, false}}},
        {Qt::TopToolBarArea, P::Beginning, {{E::Bottom, true}, {E::Top, false}}},
        {Qt::BottomToolBarArea, P::Beginning, {{E::SecondBottom, true}, {E::Bottom, false}, {E::Top, false}}},
        {Qt::BottomToolBarArea, P::End, {{E::Bottom, true}, {E::Top, true}, {E::SecondTop, false}}},
        {Qt::LeftToolBarArea, P::Middle, {{E::Left, false}, {E::Right, true}}},
        {Qt::LeftToolBarArea, P::End, {{E::Left, false}, {E::SecondRight, true}, {E::Right, false}}},
        {Qt::RightToolBarArea, P::OnlyOne, {{E::Left, true}, {E::SecondLeft, false}}},
        {Qt::RightToolBarArea, P::Middle, {{E::Right, true}, {E::Left, false}}},
        {Qt::NoToolBarArea, P::OnlyOne, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "area " << row.area << " position " << row.position);
        std::vector<std::pair<E, bool>> lines;
        for (const ToolBarLine& line : toolBarLines(row.area, row.position))
            lines.emplace_back(line.edge, line.shadow);
        EXPECT_EQ(lines, row.lines);
    }
}

// A 9 by 300 vertical handle gets a grip 3 wide at x 3 and 100 long starting at y 99. The
// horizontal case is the same turned.
TEST(SplitterGrip, AThirdOfTheHandleThreePixelsThickCentred)
{
    EXPECT_EQ(splitterGrip(QRect(0, 0, 9, 300), true), QRect(3, 99, 3, 100));
    EXPECT_EQ(splitterGrip(QRect(0, 0, 300, 9), false), QRect(99, 3, 100, 3));
    // Even an empty handle keeps the 3-pixel thickness.
    EXPECT_EQ(splitterGrip(QRect(10, 20, 0, 0), true).width(), 3);
}

// The start button is the sub-line button left to right and the add-line button right to left.
// Nothing else in the option is consulted.
TEST(ScrollBarButtons, StartButtonByElementAndDirectionOnly)
{
    EXPECT_TRUE(isStartButton(QStyle::CE_ScrollBarSubLine, Qt::LeftToRight));
    EXPECT_FALSE(isStartButton(QStyle::CE_ScrollBarAddLine, Qt::LeftToRight));
    EXPECT_TRUE(isStartButton(QStyle::CE_ScrollBarAddLine, Qt::RightToLeft));
    EXPECT_FALSE(isStartButton(QStyle::CE_ScrollBarSubLine, Qt::RightToLeft));
}

TEST(RoundedSlider, RectanglesOfBothModernLevels)
{
    const QRect bar(0, 0, 100, 14);  // x2 = 99, y2 = 13
    // With a 0 fourth argument the horizontal slider spans 2.5 to 97.5 across and 1.5 to 12.5
    // down. A 1 there adds a pixel of height, and a true third argument widens it to 1.5 through
    // 100.5.
    EXPECT_EQ(roundedSliderRect(bar, true, false, 0, 0, 0), QRectF(2.5, 1.5, 95, 11));
    EXPECT_EQ(roundedSliderRect(bar, true, false, 1, 0, 0), QRectF(2.5, 1.5, 95, 12));
    EXPECT_EQ(roundedSliderRect(bar, true, true, 0, 0, 0), QRectF(1.5, 1.5, 99, 11));
    const QRect vertical(0, 0, 14, 100);
    // The vertical cases show the last two arguments moving the slider along its length: both set
    // starts it at y 2.5 with length 95, while only the last set starts at −0.5 with length 99.
    EXPECT_EQ(roundedSliderRect(vertical, false, false, 0, 1, 1), QRectF(0.5, 2.5, 13, 95));
    EXPECT_EQ(roundedSliderRect(vertical, false, true, 0, 0, 1), QRectF(1.5, -0.5, 12, 99));
}

}  // namespace
