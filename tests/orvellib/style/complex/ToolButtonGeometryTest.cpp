// Where the parts of a tool button go: the tab-bar arrow frame, the corner
// menu indicator, the shaped labels and the glow's images.
#include "orvellib/style/complex/ToolButtonGeometry.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Orvel::Style;

namespace {

// Inclusive corner pixels: edges(0, 0, 14, 21) is 15 wide and 22 high.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TEST(ToolButtonGeometry, TabArrowFrameKeepsClearOfTheLongSide)
{
    // Each frame loses two pixels on the long side and one on the other: 16 × 24 becomes 15 × 22,
    // 24 × 16 becomes 22 × 15, and a square 20 × 20 loses two off the right.
    const struct {
        QRect button;
        QRect frame;
    } rows[] = {
        {QRect(0, 0, 16, 24), edges(0, 0, 14, 21)},    // taller: two off the bottom
        {QRect(0, 0, 24, 16), edges(0, 0, 21, 14)},    // wider: two off the right
        {QRect(0, 0, 20, 20), edges(0, 0, 17, 18)},    // square counts as wide
        {QRect(30, 4, 16, 24), edges(30, 4, 44, 25)},  // not at the origin
    };
    for (const auto& row : rows)
        EXPECT_EQ(tabArrowRect(row.button), row.frame) << row.button.width() << "x" << row.button.height();
}

// The square's side is the indicator metric less int(6 × scale); its rows
// count from 0 whatever the button's top.
TEST(ToolButtonGeometry, CornerMenuIndicator)
{
    // Side = metric − int(6 × scale): 12 − 6 = 6, 24 − 12 = 12, 18 − 9 = 9, each square ending at
    // the button's right pixel; the last row's button ends at x 41 but its square ends at y 19,
    // the height less one, ignoring its top of 5.
    const struct {
        QRect button;
        int metric;
        double scale;
        QRect square;
    } rows[] = {
        {QRect(0, 0, 32, 32), 12, 1, edges(26, 26, 31, 31)},
        {QRect(0, 0, 64, 64), 24, 2, edges(52, 52, 63, 63)},
        {QRect(0, 0, 48, 48), 18, 1.5, edges(39, 39, 47, 47)},
        {QRect(10, 5, 32, 20), 12, 1, edges(36, 14, 41, 19)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(cornerMenuIndicatorRect(row.button, row.metric, row.scale), row.square) << row.scale;
}

TEST(ToolButtonGeometry, ShapedLabelLayout)
{
    const QRect button(0, 0, 80, 30);
    const int centre = Qt::AlignCenter;
    const int wrappedFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;
    // Classic text-only labels move up by 1 at scale 1 but by 3 at scale 2; modern ones lose 3 (5
    // at scale 2) off the bottom, and wrapped ones also 5 (10) off the left; text under an icon
    // keeps the whole button and aligns to the bottom.
    const struct {
        const char* what;
        bool textOnly, underIcon, wrapped, modern;
        double scale;
        QRect rect;
        int flags;
    } rows[] = {
        {"icon beside text", false, false, false, false, 1, button, centre},
        {"text under icon", false, true, true, true, 1, button, int(Qt::AlignBottom)},
        {"classic text only lifts by 1", true, false, false, false, 1, button.translated(0, -1), centre},
        {"classic text only lifts by 3 at 2", true, false, false, false, 2, button.translated(0, -3), centre},
        {"classic wrapped keeps its left", true, false, true, false, 1, button.translated(0, -1), wrappedFlags},
        {"modern text only", true, false, false, true, 1, button.adjusted(0, 0, 0, -3), centre},
        {"modern wrapped", true, false, true, true, 1, button.adjusted(5, 0, 0, -3), wrappedFlags},
        {"modern wrapped at 2", true, false, true, true, 2, button.adjusted(10, 0, 0, -5), wrappedFlags},
    };
    for (const auto& row : rows) {
        const ToolButtonTextLayout layout = shapedTextLayout(button, row.textOnly, row.underIcon, row.wrapped,
                                                             row.modern, row.scale);
        EXPECT_EQ(layout.rect, row.rect) << row.what;
        EXPECT_EQ(layout.flags, row.flags) << row.what;
    }
    // The label keeps int(10 × scale) rows off the bottom: a 40-high button leaves 30 rows at
    // scale 1 and 25 at 1.5.
    EXPECT_EQ(aboutButtonTextRect(QRect(0, 0, 100, 40), 1), edges(0, 0, 99, 29));
    EXPECT_EQ(aboutButtonTextRect(QRect(0, 0, 100, 40), 1.5), edges(0, 0, 99, 24));
}

TEST(ToolButtonGeometry, GlowImagesAndPlacement)
{
    // Classic images grow by 5 × scale on each side and the origin moves out by the same: (4, 6)
    // gives (−1, 1); the text rect sits at that margin less the classic lift, 5 − 1 = 4 down at
    // scale 1 and 10 − 3 = 7 at scale 2. Modern images keep the button's size and origin, and
    // their text rect is trimmed as in shapedTextLayout.
    const struct {
        const char* what;
        QRect button;
        bool wrapped, modern;
        double scale;
        QSize size;
        QRect text;
        QPoint origin;
    } rows[] = {
        {"classic", QRect(4, 6, 60, 20), false, false, 1, QSize(70, 30), edges(5, 4, 64, 23), QPoint(-1, 1)},
        {"classic at 2", QRect(0, 0, 60, 20), false, false, 2, QSize(80, 40), edges(10, 7, 69, 26),
         QPoint(-10, -10)},
        {"modern", QRect(4, 6, 60, 20), false, true, 1, QSize(60, 20), edges(0, 0, 59, 16), QPoint(4, 6)},
        {"modern wrapped", QRect(0, 0, 60, 20), true, true, 1, QSize(60, 20), edges(5, 0, 59, 16), QPoint(0, 0)},
        {"modern at 2", QRect(0, 0, 60, 20), false, true, 2, QSize(60, 20), edges(0, 0, 59, 14), QPoint(0, 0)},
    };
    for (const auto& row : rows) {
        const GlowLayout layout = glowLayout(row.button, row.wrapped, row.modern, row.scale);
        EXPECT_EQ(layout.imageSize, row.size) << row.what;
        EXPECT_EQ(layout.textRect, row.text) << row.what;
        EXPECT_EQ(layout.origin, row.origin) << row.what;
        EXPECT_EQ(layout.flags, row.wrapped ? Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter)
            << row.what;
    }
}

// An empty or inverted button has no glow image at all, on either level, and
// one whose enlarged image would leave the int range neither.
TEST(ToolButtonGeometry, NoGlowImageWithoutRoom)
{
    const int most = std::numeric_limits<int>::max();
    for (const bool modern : {false, true}) {
        // A null rect, zero width, zero height and negative size all give an empty image.
        for (const QRect& button : {QRect(), QRect(0, 0, 0, 20), QRect(0, 0, 20, 0), QRect(10, 10, -5, -5)})
            EXPECT_TRUE(glowLayout(button, false, modern, 1).imageSize.isEmpty()) << modern;
    }
    // Growing a width of INT_MAX − 2 by 10 would pass INT_MAX, so no image is made.
    EXPECT_TRUE(glowLayout(QRect(0, 0, most - 2, 10), false, false, 1).imageSize.isEmpty());
}

}  // namespace
