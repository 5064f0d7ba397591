// The compiled-in style resources: every palette file parses, every named
// colour the library reads is defined in every style folder, and every image
// the library asks for exists.
#include "tests/orvellib/style/harness/FamilyStyles.h"
#include "tests/orvellib/style/harness/InstalledStyle.h"

#include "orvellib/style/ModernLightShadow.h"
#include "orvellib/style/OrvelOldStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/resources/IconByPrefix.h"
#include "orvellib/style/resources/PaletteReader.h"

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

using namespace Orvel::Style;

namespace {

// Named colours read by the drawing code, the dialogs and the tab widgets,
// mostly with an invalid colour as fallback.
const ExtendedColorId colorsReadByTheLibrary[] = {ActiveTabHeaderColor,
                                                  BrushPresetUncheckedColor,
                                                  ButtonCheckedColor,
                                                  ButtonClickedColor,
                                                  ButtonClickedFrame,
                                                  ButtonHoveredColor,
                                                  ButtonHoveredFrame,
                                                  ButtonNormalColor,
                                                  ColorPalette1,
                                                  ColorPalette2,
                                                  ColorPaletteDelimiter,
                                                  ColorPaletteGradient0,
                                                  ColorPaletteGradient1,
                                                  ColorPaletteGradient2,
                                                  ColorPaletteInnerFrame,
                                                  ColorWidget2Pen,
                                                  ComboBoxFrameColor,
                                                  ComboboxClickedColor,
                                                  ComboboxHoveredColor,
                                                  ComboboxNormalColor,
                                                  DualSliderMiddleArea,
                                                  FloatingDockFrameColor,
                                                  IndicatorArrowBase,
                                                  IndicatorArrowDisabled,
                                                  IndicatorArrowHidhlight,
                                                  IndicatorArrowShadow,
                                                  MenuAndComboboxSplittersColor,
                                                  MenuItemHighlight,
                                                  NavigatorTicks,
                                                  NotificationsNewsItemBackgroundColor,
                                                  OnKeyBoardFocusColor,
                                                  ProductModeHoveredColor,
                                                  ProgressBarBackground,
                                                  ProgressBarItem,
                                                  RGBSliderHandleColor,
                                                  ScrollSliderColor,
                                                  SliderArrow,
                                                  SliderDisableHandleColor,
                                                  SliderDisableHandleFrameColor,
                                                  SliderFrame,
                                                  SliderHandleColor,
                                                  SliderHandleFrameColor,
                                                  SliderLeftColor,
                                                  SliderRightColor,
                                                  SpinBoxBackgroundColor,
                                                  SpinBoxFrameColor,
                                                  Splitter1,
                                                  TabBackgroundColor,
                                                  TabBorder,
                                                  TabLineHighlight,
                                                  TabLineShadow,
                                                  TabRealBackgroundColor,
                                                  TabSelectedTextColor,
                                                  TabShadow,
                                                  TooLButtonBorder,
                                                  ToolBarBackground,
                                                  ToolButtonBG,
                                                  ToolButtonHighlight,
                                                  TopBarBackground,
                                                  ViewportBackground,
                                                  WindowBase,
                                                  WindowBorder,
                                                  WindowTitle,
                                                  ShadowEffectColor};

// The roles that Standard.palette must name, each exactly once. The test below also checks that
// the file has 19 roles in total, which is the number listed here, so adding a role means raising
// that total too.
const char* const roleNames[] = {"WindowText",  "Button",        "Light",       "Midlight",        "Dark",
                                 "Mid",         "Text",          "BrightText",  "ButtonText",      "Base",
                                 "Window",      "Shadow",        "Highlight",   "HighlightedText", "Link",
                                 "LinkVisited", "AlternateBase", "ToolTipBase", "ToolTipText"};

// Builds a style's resource prefix with a trailing slash, so file names can be appended directly:
// folder("DarkStyle") gives ":/Styles/DarkStyle/".
QString folder(const char* style)
{
    return QStringLiteral(":/Styles/%1/").arg(QLatin1String(style));
}

// Reads a whole resource as UTF-8. A file that is missing or cannot be opened yields an empty
// string, and callers treat that as the failure signal.
QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// Runs each test once for each entry of familyStyles. The entry's name picks the resource folder,
// and its create() builds the style.
class StyleFolderTest : public ::testing::TestWithParam<FamilyStyle> {
protected:
    // Builds and drops an OrvelStyle once for the whole suite, so the resources are registered
    // before any test reads a ":/Styles/..." path.
    static void SetUpTestSuite() { OrvelStyle registersTheResources; }
    const char* name() const { return GetParam().name; }
};

TEST_P(StyleFolderTest, StandardPaletteNamesEveryRoleInEveryGroup)
{
    // An empty text means the file is missing or empty. The assertion stops here, so the parse
    // below does not add unrelated failures.
    const QString text = fileText(folder(name()) + "Standard.palette");
    ASSERT_FALSE(text.isEmpty());
    QXmlStreamReader reader(text);
    QStringList roles;
    // Only a DTD token whose name is "palette" sets this. A file without that declaration fails
    // even when all its colours are right.
    bool palette = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.tokenType() == QXmlStreamReader::DTD)
            palette = reader.dtdName() == QLatin1String("palette");
        // Each color element describes one role. Its name is collected here for the counts checked
        // after the loop.
        if (reader.isStartElement() && reader.name() == QLatin1String("color")) {
            roles << reader.attributes().value("name").toString();
            // Each group attribute must split into exactly three non-empty fields. For example,
            // "10;20;30;" still counts as three because empty parts are skipped, while a missing
            // attribute gives zero.
            for (const char* group : {"active", "inactive", "disabled"})
                EXPECT_EQ(reader.attributes().value(QLatin1String(group)).split(';', Qt::SkipEmptyParts).size(), 3)
                    << roles.last().toStdString() << " " << group;
        }
    }
    // Checked after the loop because the reader stops at its first error and reports atEnd. After
    // an error, the roles collected so far mean nothing.
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_TRUE(palette);
    // A duplicated role counts 2 and a missing one counts 0; both fail, and the message names the
    // role.
    for (const char* role : roleNames)
        EXPECT_EQ(roles.count(QLatin1String(role)), 1) << role;
    // The per-role counts cannot catch an extra role whose name is outside the list. This total of
    // 19 does.
    EXPECT_EQ(roles.size(), 19);
}

TEST_P(StyleFolderTest, ExtendedPaletteDefinesEveryColourTheLibraryReads)
{
    QXmlStreamReader reader(fileText(folder(name()) + "Extended.palette"));
    // The colours read from Extended.palette end up in the map. The loop below only checks which
    // ids it holds, not their values.
    const ExtendedColorMap map = readExtendedPalette(reader, {});
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // Every id in the list must be defined in every style's folder. The failure message names the
    // missing colour through extendedColorName.
    for (ExtendedColorId id : colorsReadByTheLibrary)
        EXPECT_TRUE(map.contains(id)) << extendedColorName(id).toStdString();
}

TEST_P(StyleFolderTest, EveryImageTheLibraryAsksForIsFound)
{
    // Starts from an empty pixmap cache, so pixmaps cached while an earlier style was being tested
    // are not present for this one.
    QPixmapCache::clear();
    QApplication::setStyle(GetParam().create());
    // qobject_cast returns null if the installed style is not an OrvelStyle. The assertion stops
    // the test before that pointer is used below.
    auto* style = qobject_cast<OrvelStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    // Each skin is tried plain and in three states, giving 5 × 4 = 20 paths, such as
    // "skin/checkbox-checked-hovered.svg". The empty state string gives the plain name.
    const QString skins[] = {"checkbox-partial", "checkbox-checked", "checkbox-normal", "radiobutton-checked",
                             "radiobutton-normal"};
    QPixmap pixmap;
    for (const QString& skin : skins) {
        for (const char* state : {"", "-clicked", "-hovered", "-disabled"}) {
            // The QByteArray keeps its bytes alive for the call and for the failure message that
            // reads constData().
            const QByteArray path = ("skin/" + skin + state + ".svg").toUtf8();
            EXPECT_TRUE(style->loadSkinPixmap(path.constData(), pixmap)) << path.constData();
        }
    }
    // Fixed PNG names, loaded through the same style call as the SVG skins above.
    for (const char* image : {"skin/statusbar-resizeico.png", "skin/statusbar-resizeico-hover.png",
                              "skin/statusbar-resizeico-clicked.png", "skin/statusbar-resizeico-disabled.png",
                              "skin/toolbar-handle.png", "skin/toolbar-handle-simple.png"})
        EXPECT_TRUE(style->loadSkinPixmap(image, pixmap)) << image;
    // Each prefix must yield a non-null icon at 16 × 16.
    for (const char* icon :
         {"std/MessageBoxInformation", "std/MessageBoxWarning", "std/MessageBoxCritical", "std/MessageBoxQuestion",
          "std/to_parent", "std/new_folder", "std/view_detail", "std/view_thumb", "std/view_list",
          "std/arrow_back", "std/arrow_forward", "skin/top-icon-closew", "skin/menuFO", "skin/top-icon-maxw",
          "skin/top-icon-restoresize"})
        EXPECT_FALSE(iconByPrefix(QLatin1String(icon), QSize(16, 16)).isNull()) << icon;
    // Only styles whose row is at the Shadowed level must carry the top-bar arrows in their own
    // folder. These are checked for existence, not loaded.
    if (GetParam().row->level == StyleLevel::Shadowed) {
        for (const char* arrow : {"checked", "normal", "disabled"})
            EXPECT_TRUE(QFile::exists(folder(name()) + "topbar/arrow_down-" + arrow + ".svg")) << arrow;
    }
    // Reinstalls a Qt style through the harness, so the style set above does not carry into later
    // tests.
    installQtStyle();
}

// familyStyleName turns each parameter into the instance name that appears in test output.
INSTANTIATE_TEST_SUITE_P(Styles, StyleFolderTest, ::testing::ValuesIn(familyStyles), familyStyleName);

TEST(StyleResources, ToolBarHandlesAreIndexedImages)
{
    // The object only registers the resources. Only OrvelStyle's folder is read here.
    OrvelStyle registersTheResources;
    for (const char* image : {"skin/toolbar-handle.png", "skin/toolbar-handle-simple.png"}) {
        const QImage handle(folder("OrvelStyle") + image);
        // Both handle images must be 8-bit indexed, with a colour table of at least four entries.
        EXPECT_EQ(handle.format(), QImage::Format_Indexed8) << image;
        EXPECT_GE(handle.colorCount(), 4) << image;
    }
}

TEST(StyleResources, OldStyleSliderImagesAndCursorsExist)
{
    // Registers the old style's resources. These sit under ":/OldStyle/", outside the ":/Styles/"
    // folders.
    OrvelOldStyle registersTheResources;
    // QImage is null when the file is missing or cannot be decoded, so this check covers both
    // cases.
    for (const char* image : {"slider_brush.png", "slider_blue_brush.png", "slider_grey_brush.png",
                              "slider_left_brush.png", "slider_right_brush.png"})
        EXPECT_FALSE(QImage(QStringLiteral(":/OldStyle/skin/") + image).isNull()) << image;
    // The cursor is checked for existence only, not loaded.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/cursors/slider_cursor.svg")));
}

TEST(StyleResources, TheDefaultStylesPaletteIsTheProductsOwn)
{
    // Compares ModernLightShadow's standard palette against fixed values, role by role and group
    // by group. Any colour change in its resources has to be mirrored in this table.
    ModernLightShadow style;
    const QPalette palette = style.standardPalette();
    // ToolTipBase is the only row whose active colour, (0, 120, 225), differs from its inactive
    // one, (255, 255, 220). Every other row repeats its active colour for the inactive group.
    const struct {
        QPalette::ColorRole role;
        QColor active, inactive, disabled;
    } expected[] = {
        {QPalette::WindowText, QColor(0, 0, 0), QColor(0, 0, 0), QColor(150, 150, 150)},
        {QPalette::Button, QColor(253, 253, 253), QColor(253, 253, 253), QColor(240, 240, 240)},
        {QPalette::Light, QColor(96, 96, 96), QColor(96, 96, 96), QColor(96, 96, 96)},
        {QPalette::Midlight, QColor(109, 109, 109), QColor(109, 109, 109), QColor(109, 109, 109)},
        {QPalette::Dark, QColor(41, 41, 41), QColor(41, 41, 41), QColor(41, 41, 41)},
        {QPalette::Mid, QColor(183, 183, 183), QColor(183, 183, 183), QColor(183, 183, 183)},
        {QPalette::Text, QColor(0, 0, 0), QColor(0, 0, 0), QColor(150, 150, 150)},
        {QPalette::BrightText, QColor(255, 255, 255), QColor(255, 255, 255), QColor(127, 127, 127)},
        {QPalette::ButtonText, QColor(0, 0, 0), QColor(0, 0, 0), QColor(150, 150, 150)},
        {QPalette::Base, QColor(243, 243, 243), QColor(243, 243, 243), QColor(243, 243, 243)},
        {QPalette::Window, QColor(199, 199, 199), QColor(199, 199, 199), QColor(199, 199, 199)},
        {QPalette::Shadow, QColor(102, 102, 102), QColor(102, 102, 102), QColor(102, 102, 102)},
        {QPalette::Highlight, QColor(224, 224, 224), QColor(224, 224, 224), QColor(224, 224, 224)},
        {QPalette::HighlightedText, QColor(0, 0, 0), QColor(0, 0, 0), QColor(150, 150, 150)},
        {QPalette::Link, QColor(100, 144, 177), QColor(100, 144, 177), QColor(100, 144, 177)},
        {QPalette::LinkVisited, QColor(100, 144, 177), QColor(100, 144, 177), QColor(100, 144, 177)},
        {QPalette::AlternateBase, QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 255, 255)},
        {QPalette::ToolTipBase, QColor(0, 120, 225), QColor(255, 255, 220), QColor(255, 255, 220)},
        {QPalette::ToolTipText, QColor(24, 24, 24), QColor(24, 24, 24), QColor(53, 53, 53)},
    };
    for (const auto& e : expected) {
        // The role is streamed as its enum value, so a failure names the role by number.
        EXPECT_EQ(palette.color(QPalette::Active, e.role), e.active) << e.role;
        EXPECT_EQ(palette.color(QPalette::Inactive, e.role), e.inactive) << e.role;
        EXPECT_EQ(palette.color(QPalette::Disabled, e.role), e.disabled) << e.role;
    }
    // Extended colours are compared as QRgb values with alpha included. ShadowEffectColor is the
    // only translucent one checked here, at alpha 128.
    const ExtendedColorMap& colours = *style.extendedPalette();
    EXPECT_EQ(colours.value(WindowTitle), qRgba(0, 0, 0, 255));
    EXPECT_EQ(colours.value(WindowBorder), qRgba(109, 109, 109, 255));
    EXPECT_EQ(colours.value(TopBarBackground), qRgba(199, 199, 199, 255));
    EXPECT_EQ(colours.value(ShadowEffectColor), qRgba(199, 199, 199, 128));
    EXPECT_EQ(colours.value(ActiveTabHeaderColor), qRgba(199, 199, 199, 255));
    EXPECT_EQ(colours.value(ToolButtonHighlight), qRgba(152, 152, 152, 255));
}

TEST(StyleResources, EveryStyleHasItsWindowBaseAndText)
{
    // Checks only the active Window, Base and Text colours of each style, looked up by name.
    const struct {
        const char* style;
        QRgb window, base, text;
    } expected[] = {
        {"OrvelStyle", qRgb(230, 230, 230), qRgb(246, 246, 246), qRgb(10, 10, 10)},
        {"DarkStyle", qRgb(45, 45, 45), qRgb(66, 66, 66), qRgb(255, 255, 255)},
        {"MidStyle", qRgb(74, 74, 74), qRgb(106, 106, 106), qRgb(255, 255, 255)},
        {"ModernStyle", qRgb(215, 215, 215), qRgb(228, 228, 228), qRgb(51, 51, 51)},
        {"ModernGray", qRgb(74, 74, 74), qRgb(96, 96, 96), qRgb(220, 220, 220)},
        {"ModernDarkShadow", qRgb(47, 47, 47), qRgb(63, 63, 63), qRgb(255, 255, 255)},
        {"ModernLightShadow", qRgb(199, 199, 199), qRgb(243, 243, 243), qRgb(0, 0, 0)},
        {"ModernMidShadow", qRgb(65, 65, 65), qRgb(85, 85, 85), qRgb(255, 255, 255)},
    };
    for (const auto& e : expected) {
        // The unique_ptr owns the style built from the name and deletes it at the end of each
        // iteration.
        std::unique_ptr<QStyle> style(createStyle(QLatin1String(e.style)));
        const QPalette palette = style->standardPalette();
        // rgb() returns the colour with full alpha, and qRgb also gives alpha 255, so any
        // transparency in the palette is ignored here.
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::Window).rgb(), e.window) << e.style;
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base).rgb(), e.base) << e.style;
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text).rgb(), e.text) << e.style;
    }
}

}  // namespace
