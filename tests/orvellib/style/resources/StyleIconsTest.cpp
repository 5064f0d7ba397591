// Icons by prefix and state, single pixmaps from files, the style icon engine,
// cursors and shaped buttons.
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/MessageCapture.h"

#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/ModernLightShadow.h"
#include "orvellib/style/resources/IconByPrefix.h"
#include "orvellib/style/resources/IconByPrefixAbs.h"
#include "orvellib/style/resources/PixmapLoading.h"
#include "orvellib/style/resources/StyleCursor.h"
#include "orvellib/style/support/ShapedButton.h"
#include "orvellib/style/WidgetProperties.h"

#include "tests/support/ScopedTestEnvironment.h"

#include <QFile>
#include <QImage>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// Distinct colours, so the centre pixel shows which file an icon state was read from.
const QColor red(200, 0, 0), green(0, 200, 0), blue(0, 0, 200), grey(90, 90, 90);

// Icon families written into a temporary folder, addressed by absolute
// prefixes, with the classic style installed at scale 1.
class IconFamilyTest : public ::testing::Test {
protected:
    // Each test starts with the classic style at its default scale. TearDown restores the Qt style
    // for the tests that follow.
    void SetUp() override { installStyle<OrvelStyle>(); }
    void TearDown() override { installQtStyle(); }

    // An absolute path inside the test environment's folder. Files are written as this prefix
    // followed by a state suffix and an extension.
    QString prefix(const char* name) const { return QString::fromStdString(environment_.path(name)); }

    // Writes an SVG that is a single square of the given side, filled with the colour.
    void writeSvg(const QString& path, const QColor& colour, int side = 16) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\">"
                                  "<rect width=\"%1\" height=\"%1\" fill=\"%2\"/></svg>")
                       .arg(side)
                       .arg(colour.name())
                       .toUtf8());
    }

    // Writes a square PNG of the given side, filled with the colour.
    void writePng(const QString& path, const QColor& colour, int side = 16) const
    {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    // Renders the icon at 16x16 and reads the middle pixel (8, 8), which identifies the colour of
    // the file used.
    static QColor centre(const QIcon& icon, QIcon::Mode mode, QIcon::State state)
    {
        return icon.pixmap(QSize(16, 16), mode, state).toImage().pixelColor(8, 8);
    }

    // True when the icon reports sizes of its own for that mode and state. This tells an image
    // read from a file apart from a state the icon covers some other way.
    static bool hasOwnPixmap(const QIcon& icon, QIcon::Mode mode, QIcon::State state)
    {
        return !icon.availableSizes(mode, state).isEmpty();
    }

    Pentimor::Test::ScopedTestEnvironment environment_;
};

TEST(IconPrefix, AbsoluteAndRelativeNames)
{
    // Drive letters, "$HOME", a leading slash, the ":/" resource prefix and "\\\\" network paths
    // all count as absolute. Plain folder/name forms count as relative.
    for (const char* absolute : {"", "C:/icons/x", "$HOME/x", "/usr/x", ":/Styles/x", "\\\\server\\x"})
        EXPECT_TRUE(isAbsoluteIconPrefix(QLatin1String(absolute))) << absolute;
    for (const char* relative : {"skin/top-icon-closew", "std/arrow_back", "a"})
        EXPECT_FALSE(isAbsoluteIconPrefix(QLatin1String(relative))) << relative;
}

// With only the normal image, every enabled mode and both states show it. The disabled image is
// derived at about a quarter of full alpha (64 of 255), keeping the red channel within 4.
TEST_F(IconFamilyTest, SvgFamilyWithOnlyANormalImage)
{
    const QString p = prefix("plain");
    writeSvg(p + "-normal.svg", red);
    const QIcon icon = iconByPrefixAbs(p, QSize(16, 16), true);
    ASSERT_FALSE(icon.isNull());
    for (auto mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
        EXPECT_EQ(centre(icon, mode, QIcon::Off), red) << mode;
    EXPECT_EQ(centre(icon, QIcon::Active, QIcon::On), red);
    const QColor disabled = centre(icon, QIcon::Disabled, QIcon::Off);
    EXPECT_NEAR(disabled.alpha(), 64, 1);
    EXPECT_NEAR(disabled.red(), red.red(), 4);
}

// Traced: Active and Selected Off fall back to "-normal-hovered". Normal and Active On use
// "-checked", and Selected On uses "-checked-clicked". Disabled On is derived from "-checked" at
// about quarter alpha.
TEST_F(IconFamilyTest, SvgFamilyStatesFallBackInOrder)
{
    const QString p = prefix("states");
    writeSvg(p + "-normal.svg", red);
    writeSvg(p + "-normal-hovered.svg", green);
    writeSvg(p + "-checked.svg", blue);
    writeSvg(p + "-checked-clicked.svg", grey);
    const QIcon icon = iconByPrefixAbs(p, QSize(16, 16), true);
    EXPECT_EQ(centre(icon, QIcon::Active, QIcon::Off), green);
    EXPECT_EQ(centre(icon, QIcon::Selected, QIcon::Off), green);
    EXPECT_EQ(centre(icon, QIcon::Normal, QIcon::On), blue);
    EXPECT_EQ(centre(icon, QIcon::Active, QIcon::On), blue);
    EXPECT_EQ(centre(icon, QIcon::Selected, QIcon::On), grey);
    EXPECT_NEAR(centre(icon, QIcon::Disabled, QIcon::On).alpha(), 64, 1);
    EXPECT_NEAR(centre(icon, QIcon::Disabled, QIcon::On).blue(), blue.blue(), 4);
}

// A truncated SVG gives a null icon and exactly one warning naming the file.
TEST_F(IconFamilyTest, BrokenSvgGivesANullIconAndAWarning)
{
    const QString p = prefix("broken");
    QFile file(p + "-normal.svg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<svg");
    file.close();
    MessageCapture capture;
    EXPECT_TRUE(iconByPrefixAbs(p, QSize(16, 16), true).isNull());
    EXPECT_EQ(capture.count(QStringLiteral("Style::iconByPrefixAbsSvg('%1-normal.svg') is failed").arg(p)), 1);
}

// A bare ".png" serves Normal and Active Off. "-clicked" serves Active On. Unlike the SVG
// families, no Selected Off or Disabled image of its own is made.
TEST_F(IconFamilyTest, PlainPngFamily)
{
    const QString p = prefix("plainpng");
    writePng(p + ".png", red);
    writePng(p + "-clicked.png", blue);
    const QIcon icon = iconByPrefixAbs(p, QSize(16, 16), true);
    EXPECT_EQ(centre(icon, QIcon::Normal, QIcon::Off), red);
    EXPECT_EQ(centre(icon, QIcon::Active, QIcon::Off), red);
    EXPECT_EQ(centre(icon, QIcon::Active, QIcon::On), blue);
    EXPECT_FALSE(hasOwnPixmap(icon, QIcon::Selected, QIcon::Off));
    EXPECT_FALSE(hasOwnPixmap(icon, QIcon::Disabled, QIcon::Off));
}

// In a PNG family, "-normal-clicked" serves both Selected Off and Active On. A disabled image
// exists only once "-normal-disabled.png" is on disk, and a fresh call finds that file after it
// has been written.
TEST_F(IconFamilyTest, NormalPngFamilyHasNoGeneratedDisabledImage)
{
    const QString p = prefix("normalpng");
    writePng(p + "-normal.png", red);
    writePng(p + "-normal-clicked.png", green);
    const QIcon icon = iconByPrefixAbs(p, QSize(16, 16), true);
    EXPECT_EQ(centre(icon, QIcon::Active, QIcon::Off), red);
    EXPECT_EQ(centre(icon, QIcon::Selected, QIcon::Off), green);
    EXPECT_EQ(centre(icon, QIcon::Active, QIcon::On), green);
    EXPECT_FALSE(hasOwnPixmap(icon, QIcon::Disabled, QIcon::Off));

    writePng(p + "-normal-disabled.png", grey);
    EXPECT_TRUE(hasOwnPixmap(iconByPrefixAbs(p, QSize(16, 16), true), QIcon::Disabled, QIcon::Off));
}

// The relative-prefix call warns once, naming the "-normal.*" pattern. The absolute call with
// false fails without adding a second message.
TEST_F(IconFamilyTest, MissingFamilyWarnsWithTheNormalPattern)
{
    const QString p = prefix("missing");
    MessageCapture capture;
    EXPECT_TRUE(iconByPrefix(p, QSize(16, 16)).isNull());
    EXPECT_EQ(capture.count(QStringLiteral("Style::iconByPrefixAbs('%1-normal.*') is failed").arg(p)), 1);
    EXPECT_TRUE(iconByPrefixAbs(p, QSize(16, 16), false).isNull());
    EXPECT_EQ(capture.messages().size(), 1);
}

// At scale 1.5 a 16x16 request becomes 24x24, and the 20-pixel PNG is scaled to that size too.
TEST_F(IconFamilyTest, IconsRenderAtSizeTimesTheStyleScale)
{
    const QString svgPrefix = prefix("scaled");
    writeSvg(svgPrefix + "-normal.svg", red);
    const QString pngPrefix = prefix("raster");
    writePng(pngPrefix + ".png", red, 20);

    installStyle<OrvelStyle>(1.5);
    EXPECT_EQ(iconByPrefixAbs(svgPrefix, QSize(16, 16), true).availableSizes().value(0), QSize(24, 24));
    EXPECT_EQ(iconByPrefixAbs(pngPrefix, QSize(16, 16), true).availableSizes().value(0), QSize(24, 24));
    installStyle<OrvelStyle>(1.0);
    // At scale 1 a raster image keeps its own size, whatever size is asked.
    EXPECT_EQ(iconByPrefixAbs(pngPrefix, QSize(16, 16), true).availableSizes().value(0), QSize(20, 20));
}

// The file name ends in ".SVG" in capitals. With no size given, the 10-pixel images come out at 2
// × 10 = 20 pixels. An explicit 12x12 is kept as given, with a device pixel ratio of 1.
TEST_F(IconFamilyTest, PixmapFromFileScalesOnlyImagesWithoutSize)
{
    const QString svg = prefix("image.SVG");
    writeSvg(svg, red, 10);
    installStyle<OrvelStyle>(2.0);
    QPixmap pixmap;
    ASSERT_TRUE(pixmapFromFile(pixmap, svg));
    EXPECT_EQ(pixmap.size(), QSize(20, 20));
    ASSERT_TRUE(pixmapFromFile(pixmap, svg, QSize(12, 12)));
    EXPECT_EQ(pixmap.size(), QSize(12, 12));
    EXPECT_EQ(pixmap.devicePixelRatio(), 1.0);

    const QString png = prefix("image.png");
    writePng(png, red, 10);
    ASSERT_TRUE(pixmapFromFile(pixmap, png));
    EXPECT_EQ(pixmap.size(), QSize(20, 20));

    // A broken SVG leaves the output as it was.
    QFile broken(prefix("broken.svg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<svg");
    broken.close();
    EXPECT_FALSE(pixmapFromFile(pixmap, broken.fileName()));
    EXPECT_EQ(pixmap.size(), QSize(20, 20));
    // A missing file also returns false.
    EXPECT_FALSE(pixmapFromFile(pixmap, prefix("none.png")));
}

// 0.25 of full alpha 255 is about 64. The image size stays 4x4.
TEST(PixmapWithOpacity, KeepsSizeAndScalesAlpha)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0));
    const QImage result = pixmapWithOpacity(QPixmap::fromImage(image), 0.25).toImage();
    EXPECT_EQ(result.size(), QSize(4, 4));
    EXPECT_NEAR(result.pixelColor(1, 1).alpha(), 64, 1);
}

// The icon is resolved against whichever style is installed at the time it is drawn, not the style
// it was created under.
TEST(StyleIconEngine, FollowsTheApplicationStyleAndItsFallbacks)
{
    installStyle<ModernLightShadow>();
    const QIcon modernOnly = iconByPrefix(QStringLiteral("fixture/modern-only"), QSize(10, 10));
    ASSERT_FALSE(modernOnly.isNull());
    EXPECT_FALSE(modernOnly.pixmap(QSize(10, 10)).isNull());

    // ModernDarkShadow's chain (ModernGray, DarkStyle, MidStyle, OrvelStyle)
    // lacks that icon; the same QIcon looks it up again there.
    installStyle<ModernDarkShadow>();
    {
        MessageCapture capture;
        EXPECT_TRUE(modernOnly.pixmap(QSize(10, 10)).isNull());
        EXPECT_EQ(capture.count(QStringLiteral("Style::loadIconForEngine('fixture/modern-only') is failed")), 1);
    }
    const QIcon grayOnly = iconByPrefix(QStringLiteral("fixture/gray-only"), QSize(12, 12));
    ASSERT_FALSE(grayOnly.isNull());
    // The copy is drawn after the scale change, so it must follow the change just like the
    // original.
    const QIcon copy = grayOnly;  // the engine is cloned with its state

    // A scale change reloads the icon at the new size.
    installStyle<ModernDarkShadow>(2.0);
    // 12 × scale 2 gives 24. A 64x64 request is capped at that 24x24.
    EXPECT_EQ(copy.pixmap(QSize(24, 24)).size(), QSize(24, 24));
    EXPECT_EQ(grayOnly.actualSize(QSize(64, 64)), QSize(24, 24));

    // Every style finds the icons of the classic folder.
    installStyle<ModernLightShadow>();
    EXPECT_FALSE(iconByPrefix(QStringLiteral("std/arrow_back"), QSize(16, 16)).isNull());
    installQtStyle();
}

TEST(StyleCursor, MissingImageGivesTheArrowCursor)
{
    installStyle<OrvelStyle>(2.0);
    // At scale 2, a missing image falls back to the arrow shape. The SVG cursor gives a 72x72
    // bitmap whose hot spot stays (18, 6) as passed.
    EXPECT_EQ(styleCursor("no_such_cursor.png", 1, 1, QSize(-1, -1)).shape(), Qt::ArrowCursor);
    const QCursor cursor = styleCursor("slider_cursor.svg", 18, 6, QSize(-1, -1));
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(18, 6));
    EXPECT_EQ(cursor.pixmap().size(), QSize(72, 72));
    installQtStyle();
}

TEST(SetupShapedButton, SetsTheShapeIconNameAndValidSizeOnly)
{
    installStyle<ModernLightShadow>();
    QToolButton button;
    // The shape is stored as its name, along with the icon name and size, and the icon itself is
    // loaded.
    setupShapedButton(&button, "skin/top-icon-closew", Shape::None, QSize(16, 16));
    EXPECT_EQ(button.property(WidgetProperty::shape).toString(), QStringLiteral("None"));
    EXPECT_EQ(button.property(WidgetProperty::icon).toString(), QStringLiteral("skin/top-icon-closew"));
    EXPECT_EQ(button.property(WidgetProperty::iconSize).toSize(), QSize(16, 16));
    EXPECT_FALSE(button.icon().isNull());

    QToolButton unsized;
    // A zero size leaves the iconSize property unset.
    setupShapedButton(&unsized, "skin/menuFO", Shape::ToolButton, QSize(0, 0));
    EXPECT_FALSE(unsized.property(WidgetProperty::iconSize).isValid());
    installQtStyle();
}

TEST(ResourceFilePath, PrefixesRelativeNamesWithTheStyleFolder)
{
    installStyle<ModernLightShadow>();
    // A relative name is placed under ":/Styles/" followed by the installed style's folder. A ":/"
    // path is returned unchanged, and under the Qt style a relative name is returned as it is.
    EXPECT_EQ(resourceFilePath(QStringLiteral("skin/x.png")),
              QStringLiteral(":/Styles/ModernLightShadow/skin/x.png"));
    EXPECT_EQ(resourceFilePath(QStringLiteral(":/a/b.png")), QStringLiteral(":/a/b.png"));
    installQtStyle();
    EXPECT_EQ(resourceFilePath(QStringLiteral("skin/x.png")), QStringLiteral("skin/x.png"));
}

}  // namespace
