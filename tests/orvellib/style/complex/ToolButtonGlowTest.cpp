// The glow ring around the glyphs of a text image.
#include "orvellib/style/complex/ToolButtonGlow.h"

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// A transparent image with one glyph pixel of the given alpha.
QImage oneGlyph(QSize size, QPoint at, int alpha = 255)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixelColor(at, QColor(0, 0, 0, alpha));
    return image;
}

// At reach 5 the ring rises from the glyph edge to 128 at distance 3 and
// falls back to nothing at distance 6, in steps of its square-root profile.
TEST(ToolButtonGlow, AlphaAlongARow)
{
    const int expected[] = {0, 14, 57, 128, 57, 14, 0, 0};
    const QImage glow = glowImage(oneGlyph(QSize(30, 21), QPoint(10, 10)), 5, QColor(10, 20, 30));
    ASSERT_FALSE(glow.isNull());
    ASSERT_EQ(glow.size(), QSize(30, 21));
    for (int distance = 0; distance < 8; ++distance) {
        EXPECT_EQ(qAlpha(glow.pixel(10 + distance, 10)), expected[distance]) << "right " << distance;
        EXPECT_EQ(qAlpha(glow.pixel(10, 10 - distance)), expected[distance]) << "up " << distance;
    }
    const QRgb ring = glow.pixel(13, 10);
    EXPECT_EQ(QColor(qRed(ring), qGreen(ring), qBlue(ring)), QColor(10, 20, 30));
}

TEST(ToolButtonGlow, AlphaBySquaredDistance)
{
    const struct {
        int squared, reach, alpha;
    } rows[] = {
        {1, 5, 14},      {2, 5, 28},    {9, 5, 128},  {18, 5, 44},  {25, 5, 14}, {35, 5, 0}, {36, 5, 0},
        {1000000, 5, 0}, {25, 10, 106}, {120, 10, 0}, {121, 10, 0}, {1, 1, 128}, {4, 1, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(glowAlpha(row.squared, row.reach), row.alpha) << row.squared << " at reach " << row.reach;
}

// Only pixels with alpha above 20 are glyphs; the search stays within reach
// along each axis and inside the image.
TEST(ToolButtonGlow, WhatCountsAsAGlyphAndWhereTheSearchLooks)
{
    const QImage faint = glowImage(oneGlyph(QSize(21, 21), QPoint(10, 10), 20), 5, Qt::white);
    const QImage solid = glowImage(oneGlyph(QSize(21, 21), QPoint(10, 10), 21), 5, Qt::white);
    EXPECT_EQ(qAlpha(faint.pixel(13, 10)), 0);
    EXPECT_EQ(qAlpha(solid.pixel(13, 10)), 128);
    // A glyph pixel itself never glows.
    EXPECT_EQ(qAlpha(solid.pixel(10, 10)), 0);
    // Diagonally (3, 3) away is 18, within the square of reach 5.
    EXPECT_EQ(qAlpha(solid.pixel(13, 13)), 44);

    // A glyph in the corner lights its neighbours without reading outside.
    const QImage corner = glowImage(oneGlyph(QSize(8, 8), QPoint(0, 0)), 5, Qt::white);
    EXPECT_EQ(qAlpha(corner.pixel(3, 0)), 128);
    EXPECT_EQ(qAlpha(corner.pixel(7, 7)), 0);
}

TEST(ToolButtonGlow, NullTextImageGivesNullGlow)
{
    EXPECT_TRUE(glowImage(QImage(), 5, Qt::white).isNull());
    // Without glyphs (in another format) nothing glows.
    QImage clear(QSize(12, 8), QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    const QImage glow = glowImage(clear, 5, Qt::white);
    ASSERT_EQ(glow.size(), QSize(12, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(qAlpha(glow.pixel(x, y)), 0);
}

}  // namespace
