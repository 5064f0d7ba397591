// The shared drawing helpers and the fixed layout spacing of the style family.
#include "tests/orvellib/style/harness/InstalledStyle.h"

#include "orvellib/style/ModernLightShadow.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/StylePanel.h"

#include <qdrawutil.h>
#include <QFrame>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// ARGB32 filled with transparency, so any drawn pixel has non-zero alpha. This is what painted()
// tests, and comparing against a fresh image catches any drawing at all.
QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

TEST(EmptyPattern, IsACheckerboardWhiteAtTheTopLeft)
{
    OrvelStyle style;
    // Argument 0 gives a 6 × 6 checkerboard of 3-pixel cells. For example, at (4, 1), 4/3 + 1/3 =
    // 1, which is odd, so the pixel is grey 204; at (4, 4), 1 + 1 = 2, which is even, so it is
    // white.
    const QImage pattern = style.emptyPattern(0).toImage();
    ASSERT_EQ(pattern.size(), QSize(6, 6));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(pattern.pixel(x, y), ((x / 3 + y / 3) % 2) ? qRgb(204, 204, 204) : qRgb(255, 255, 255))
                << x << "," << y;
    // The test fixes only two sizes: argument 0 gives 6 × 6 and argument 4 gives 8 × 8.
    EXPECT_EQ(style.emptyPattern(4).size(), QSize(8, 8));
}

TEST(EmptyPattern, FollowsTheScaleAndIsCachedPerFolderAndCell)
{
    OrvelStyle classic;
    ModernLightShadow modern;
    modern.setScale(2.0);
    // Cleared after both styles exist, so both first requests below draw fresh patterns: 6 × 6 for
    // the classic style and 12 × 12 for the modern one at scale 2.
    QPixmapCache::clear();
    EXPECT_EQ(classic.emptyPattern(0).size(), QSize(6, 6));
    EXPECT_EQ(modern.emptyPattern(0).size(), QSize(12, 12));
    // The cached pattern is handed out again, whatever the scale is now.
    modern.setScale(1.0);
    EXPECT_EQ(modern.emptyPattern(0).size(), QSize(12, 12));
}

TEST(MixColors, MixesRgbInIntegersAndKeepsAlphaAndSpec)
{
    const QColor white(255, 255, 255, 200);
    // 255 × 25 / 100 = 63.75 becomes 63, so the percentage weights the first colour and the result
    // is truncated, not rounded. With the weight on black instead, the result would be 191.
    const QColor mixed = mixColors(white, Qt::black, 25);
    EXPECT_EQ(mixed.red(), 63);
    EXPECT_EQ(mixed.green(), 63);
    EXPECT_EQ(mixed.blue(), 63);
    // The alpha comes from the first colour alone; black's 255 plays no part.
    EXPECT_EQ(mixed.alpha(), 200);
    EXPECT_EQ(mixColors(QColor(10, 20, 30), QColor(110, 120, 130), 50), QColor(60, 70, 80));
    // The result keeps the first colour's spec, which here is Hsv.
    EXPECT_EQ(mixColors(QColor::fromHsv(0, 255, 255), Qt::white, 100).spec(), QColor::Hsv);
}

QImage steppedLines(int count, int offset, int direction)
{
    QImage image = transparentImage(21, 21);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // Draws at the centre (10, 10) of a 21 × 21 image, leaving room on every side for a tip at an
    // offset of up to 10.
    drawSteppedLines(&painter, 10, 10, count, offset, direction);
    return image;
}

bool painted(const QImage& image, int x, int y)
{
    // Any non-zero alpha counts, so antialiased edges count as painted.
    return qAlpha(image.pixel(x, y)) != 0;
}

TEST(DrawSteppedLines, DrawsATriangleTowardsItsTip)
{
    // Direction 3, count 4, offset 3: row 10 covers x = 7 to 13, and the tip at (10, 13) is a
    // single pixel with nothing beside it or below it.
    const QImage down = steppedLines(4, 3, 3);
    EXPECT_TRUE(painted(down, 10, 13));
    EXPECT_FALSE(painted(down, 9, 13));
    EXPECT_FALSE(painted(down, 10, 14));
    for (int x = 0; x < 21; ++x)
        EXPECT_EQ(painted(down, x, 10), x >= 7 && x <= 13) << x;

    // Direction 0 points left: the tip is at (9, 10), and the column at x = 10 reaches at least y
    // = 9 and y = 11.
    const QImage left = steppedLines(2, 1, 0);
    EXPECT_TRUE(painted(left, 9, 10));
    EXPECT_TRUE(painted(left, 10, 9) && painted(left, 10, 11));

    // Direction 1 points up: the tip is at (10, 9), and row 10 reaches at least x = 9 and x = 11.
    const QImage up = steppedLines(2, 1, 1);
    EXPECT_TRUE(painted(up, 10, 9));
    EXPECT_TRUE(painted(up, 9, 10) && painted(up, 11, 10));

    // Direction 2 points right, and the tip lies at the offset of 2, at (12, 10).
    const QImage right = steppedLines(1, 2, 2);
    EXPECT_TRUE(painted(right, 12, 10));

    // A count of zero leaves the image exactly as transparent as a fresh one.
    EXPECT_EQ(steppedLines(0, 3, 3), transparentImage(21, 21));
}

// One row of the spacing table: an ordered pair of control types, an orientation, and the spacing
// expected for them.
struct SpacingCase {
    QSizePolicy::ControlType first, second;
    Qt::Orientation orientation;
    int spacing;
};

class LayoutSpacingTest : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(LayoutSpacingTest, FollowsTheFixedTable)
{
    const SpacingCase& c = GetParam();
    OrvelStyle style;
    // The option and widget are null, so the result depends only on the two types and the
    // orientation.
    EXPECT_EQ(style.layoutSpacing(c.first, c.second, c.orientation, nullptr, nullptr), c.spacing);
}

using CP = QSizePolicy;
// The same pair can differ by orientation: CheckBox then RadioButton gives 2 vertically but 8
// horizontally.
INSTANTIATE_TEST_SUITE_P(Pairs, LayoutSpacingTest,
                         ::testing::Values(SpacingCase {CP::CheckBox, CP::RadioButton, Qt::Vertical, 2},
                                           SpacingCase {CP::CheckBox, CP::RadioButton, Qt::Horizontal, 8},
                                           SpacingCase {CP::RadioButton, CP::CheckBox, Qt::Vertical, 2},
                                           SpacingCase {CP::RadioButton, CP::RadioButton, Qt::Vertical, 1},
                                           SpacingCase {CP::Label, CP::LineEdit, Qt::Horizontal, 6},
                                           SpacingCase {CP::Label, CP::CheckBox, Qt::Horizontal, 6},
                                           SpacingCase {CP::PushButton, CP::Label, Qt::Vertical, 9},
                                           SpacingCase {CP::Label, CP::PushButton, Qt::Horizontal, 10},
                                           SpacingCase {CP::Frame, CP::ButtonBox, Qt::Horizontal, 11},
                                           SpacingCase {CP::ButtonBox, CP::Label, Qt::Vertical, 9},
                                           SpacingCase {CP::GroupBox, CP::LineEdit, Qt::Vertical, 11},
                                           SpacingCase {CP::LineEdit, CP::TabWidget, Qt::Horizontal, 11},
                                           SpacingCase {CP::LineEdit, CP::ComboBox, Qt::Vertical, 6},
                                           SpacingCase {CP::CheckBox, CP::Label, Qt::Vertical, 6}));

TEST(PainterStateGuard, RestoresPenBrushAndClippingOnly)
{
    QImage image = transparentImage(10, 10);
    QPainter painter(&image);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::blue);
    {
        // With false, leaving the scope restores pen, brush and clipping but not opacity, so the
        // 0.5 set inside is still there afterwards.
        PainterStateGuard guard(&painter, false);
        painter.setPen(Qt::green);
        painter.setBrush(Qt::yellow);
        painter.setClipRect(QRect(0, 0, 2, 2));
        painter.setOpacity(0.5);
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(painter.brush().color(), QColor(Qt::blue));
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.opacity(), 0.5);
    {
        // With true, opacity is restored as well: the 1.0 set inside goes back to 0.5.
        PainterStateGuard guard(&painter, true);
        painter.setOpacity(1.0);
    }
    EXPECT_EQ(painter.opacity(), 0.5);
}

// The palette makes the red channel tell the shades apart: Dark is 10, Midlight 120 and Light 250.
// The image has size × ratio pixels, while the rectangle stays in logical units.
QImage panel(int shadow, double radius, QSize size = QSize(20, 20), double ratio = 1.0)
{
    QPalette palette;
    palette.setColor(QPalette::Dark, QColor(10, 10, 10));
    palette.setColor(QPalette::Light, QColor(250, 250, 250));
    palette.setColor(QPalette::Midlight, QColor(120, 120, 120));
    QImage image = transparentImage(int(size.width() * ratio), int(size.height() * ratio));
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    qDrawStylePanel(&painter, QRect(QPoint(0, 0), size), palette, shadow, 1, nullptr, radius);
    return image;
}

TEST(QDrawStylePanel, WithoutRadiusIsQtsShadedPanel)
{
    QPalette palette;
    palette.setColor(QPalette::Dark, QColor(10, 10, 10));
    palette.setColor(QPalette::Light, QColor(250, 250, 250));
    palette.setColor(QPalette::Midlight, QColor(120, 120, 120));
    QImage expected = transparentImage(20, 20);
    {
        QPainter painter(&expected);
        qDrawShadePanel(&painter, QRect(0, 0, 20, 20), palette, false, 1, nullptr);
    }
    // With radius 0 and a raised shadow, the result must match qDrawShadePanel pixel for pixel.
    EXPECT_EQ(panel(QFrame::Raised, 0), expected);
}

TEST(QDrawStylePanel, RoundedSunkenPanelIsDarkAtTopLeftAndLightAtBottomRight)
{
    // The top and left edges must be near Dark and the bottom and right edges near Light. The
    // centre stays transparent because no fill is given.
    const QImage image = panel(QFrame::Sunken, 4);
    EXPECT_LT(qRed(image.pixel(10, 0)), 60);
    EXPECT_LT(qRed(image.pixel(0, 10)), 60);
    EXPECT_GT(qRed(image.pixel(10, 19)), 200);
    EXPECT_GT(qRed(image.pixel(19, 10)), 200);
    EXPECT_EQ(qAlpha(image.pixel(10, 10)), 0);
}

TEST(QDrawStylePanel, CoversTheSameLogicalRectangleAtPixelRatioTwo)
{
    const QImage single = panel(QFrame::Plain, 4);
    // At ratio 2 the image is 40 × 40 pixels. Paint at pixel edges 0 and 39 shows that the panel
    // covers the whole logical 20 × 20, not just its top-left quarter.
    const QImage twice = panel(QFrame::Plain, 4, QSize(20, 20), 2.0);
    EXPECT_GT(qAlpha(twice.pixel(20, 0)), 0);
    EXPECT_GT(qAlpha(twice.pixel(20, 39)), 0);
    EXPECT_GT(qAlpha(twice.pixel(39, 20)), 0);
    EXPECT_GT(qAlpha(single.pixel(10, 19)), 0);
}

TEST(QDrawStylePanel, EmptyRectangleDrawsNothing)
{
    // A zero-width rectangle gives a 0 × 20 image, which must stay identical to a fresh
    // transparent one.
    EXPECT_EQ(panel(QFrame::Sunken, 4, QSize(0, 20)), transparentImage(0, 20));
}

TEST(RoundedMaskRegion, CutsTheCornersByTheStyleScale)
{
    // Installs an OrvelStyle at scale 2. The corner points (1, 1) and (4, 4) then fall outside the
    // mask, while the middle of each edge stays inside.
    installStyle<OrvelStyle>(2.0);
    const QRegion region = roundedMaskRegion(QRect(0, 0, 100, 60));
    EXPECT_TRUE(region.contains(QPoint(50, 30)));
    EXPECT_TRUE(region.contains(QPoint(50, 0)));
    EXPECT_FALSE(region.contains(QPoint(1, 1)));
    EXPECT_FALSE(region.contains(QPoint(4, 4)));
    // A zero-width rectangle gives an empty region.
    EXPECT_TRUE(roundedMaskRegion(QRect(0, 0, 0, 10)).isEmpty());
    installQtStyle();
    // Under the reinstalled Qt style, (4, 4) is inside the mask, so the corner cut depends on the
    // installed style.
    EXPECT_TRUE(roundedMaskRegion(QRect(0, 0, 100, 60)).contains(QPoint(4, 4)));
}

TEST(CachedPixmap, PreloadsImagesUnderTheirPaths)
{
    OrvelStyle style;  // makes the style resources available
    QPixmapCache::clear();
    const QString arrow = QStringLiteral(":/Styles/ModernLightShadow/topbar/arrow_down-normal.svg");
    // A resource that exists loads, returns true, and is stored in the pixmap cache under its own
    // path. A path that is not in the resources returns false.
    EXPECT_TRUE(cachedPixmap(arrow));
    QPixmap cached;
    EXPECT_TRUE(QPixmapCache::find(arrow, &cached));
    EXPECT_FALSE(cachedPixmap(QStringLiteral(":/Styles/ModernLightShadow/components/arrow_down-normal.svg")));
    // A null widget gives a null window handle.
    EXPECT_EQ(widgetWindowHandle(nullptr), nullptr);
}

TEST(DrawLightenedPixmap, CentresTheImageAndLightensIt)
{
    OrvelStyle style;  // makes the style resources available
    QImage image = transparentImage(40, 40);
    {
        QPainter painter(&image);
        // Centres the image on the given point. The unknown path drawn at (5, 5) afterwards adds
        // nothing to the pixels checked below.
        drawLightenedPixmap(&painter, QStringLiteral(":/OldStyle/skin/slider_brush.png"), 100, 20, 20);
        drawLightenedPixmap(&painter, QStringLiteral(":/no/such/image.png"), 100, 5, 5);
    }
    // The 12 × 20 handle centred at (20, 20) starts at (14, 10).
    EXPECT_EQ(qAlpha(image.pixel(13, 20)), 0);
    // A pixel inside the handle is painted, while (13, 20), just left of it, stays clear.
    EXPECT_GT(qAlpha(image.pixel(15, 11)), 0);
    QImage lighter = transparentImage(40, 40);
    {
        QPainter painter(&lighter);
        drawLightenedPixmap(&painter, QStringLiteral(":/OldStyle/skin/slider_brush.png"), 150, 20, 20);
    }
    // A factor of 150 gives a higher red at the same pixel than 100 does, so a larger factor
    // lightens more.
    EXPECT_GT(qRed(lighter.pixel(15, 11)), qRed(image.pixel(15, 11)));
}

}  // namespace
