// The style classes: identity, palettes and named colours, skin images,
// standard icons and the style queries.
#include "tests/orvellib/style/harness/FamilyStyles.h"
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/MessageCapture.h"

#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/ModernGray.h"
#include "orvellib/style/ModernLightShadow.h"
#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/OrvelOldStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/resources/IconByPrefix.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPushButton>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <type_traits>

using namespace Orvel::Style;

namespace {

// A parameterised fixture: each FamilyStyle of familyStyles runs the identity test once.
class StyleIdentityTest : public ::testing::TestWithParam<FamilyStyle> {};

// Every style of the table: the class its name creates reports that name, its
// folder and the level of its row, and belongs to that level's classes.
TEST_P(StyleIdentityTest, ReportsItsOwnNameFolderAndLevel)
{
    const FamilyStyle& family = GetParam();
    // create() hands back a raw pointer; the unique_ptr owns it and deletes the style at the end
    // of the test.
    const std::unique_ptr<OrvelStyle> style(family.create());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->objectName(), QLatin1String(family.name));
    // The folder is ":/Styles/<name>/", kept as the ResourcePath property, and resourcePath() must
    // return that same string.
    EXPECT_EQ(style->property("ResourcePath").toString(),
              QStringLiteral(":/Styles/%1/").arg(QLatin1String(family.name)));
    EXPECT_EQ(style->resourcePath(), style->property("ResourcePath").toString());
    const StyleLevel level = family.row->level;
    EXPECT_EQ(style->level(), level);
    // Classic is the only level that is not modern. A cast to ModernStyle succeeds exactly for
    // non-classic levels, and a cast to ModernDarkShadow only for the Shadowed level.
    EXPECT_EQ(style->isModern(), level != StyleLevel::Classic);
    EXPECT_EQ(qobject_cast<ModernStyle*>(style.get()) != nullptr, level != StyleLevel::Classic);
    EXPECT_EQ(qobject_cast<ModernDarkShadow*>(style.get()) != nullptr, level == StyleLevel::Shadowed);
    EXPECT_NE(dynamic_cast<BaseStyle*>(style.get()), nullptr);
    EXPECT_EQ(style->scale(), 1.0);
}

// familyStyleName gives each instance a readable test name.
INSTANTIATE_TEST_SUITE_P(Family, StyleIdentityTest, ::testing::ValuesIn(familyStyles), familyStyleName);

TEST(StyleIdentity, BaseStyleIsAbstractAndTheOldStyleStandsApart)
{
    // BaseStyle cannot be instantiated. OrvelOldStyle is neither an OrvelStyle nor a BaseStyle,
    // and its resources sit under ":/OldStyle/" instead of a ":/Styles/" folder.
    EXPECT_TRUE(std::is_abstract_v<BaseStyle>);
    OrvelOldStyle old;
    EXPECT_EQ(old.objectName(), QStringLiteral("OrvelOldStyle"));
    EXPECT_EQ(old.resourcePath(), QStringLiteral(":/OldStyle/"));
    QStyle* asStyle = &old;
    EXPECT_EQ(qobject_cast<OrvelStyle*>(asStyle), nullptr);
    EXPECT_EQ(dynamic_cast<BaseStyle*>(asStyle), nullptr);
    EXPECT_EQ(old.styleHint(QStyle::SH_Slider_AbsoluteSetButtons, nullptr, nullptr, nullptr), int(Qt::LeftButton));
}

// A style of the family with a folder of the test's choice.
class TestFolderStyle : public OrvelStyle {
public:
    // setIdentity sets the name and the folder, so "NoSuchStyle" gives the folder
    // ":/Styles/NoSuchStyle/" seen in the expected messages.
    explicit TestFolderStyle(const char* folder) { setIdentity(folder); }
};

// A missing folder yields a default palette and an empty extended palette. Two calls to each
// accessor still log exactly one message per file, because the result of the first read is kept.
TEST(StylePalettes, AreReadOnceAndAMissingFileIsReportedOnce)
{
    TestFolderStyle style("NoSuchStyle");
    MessageCapture capture;
    const QPalette first = style.standardPalette();
    const QPalette second = style.standardPalette();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(style.extendedPalette()->isEmpty());
    // The extended palette is handed out by pointer, and every call returns the same object.
    EXPECT_EQ(style.extendedPalette(), style.extendedPalette());
    EXPECT_EQ(
        capture.messages(),
        QStringList(
            {QStringLiteral("Can not find standard palette file: \":/Styles/NoSuchStyle/Standard.palette\""),
             QStringLiteral("Can not find standard palette file: \":/Styles/NoSuchStyle/Extended.palette\"")}));
}

TEST(StylePalettes, OfAnotherDocumentTypeLeaveTheDefaults)
{
    // The files found in this folder cannot be parsed, so the palette stays default-constructed
    // and the extended palette empty, with one parse message per file.
    TestFolderStyle style("WrongTypeStyle");
    MessageCapture capture;
    EXPECT_EQ(style.standardPalette(), QPalette());
    EXPECT_TRUE(style.extendedPalette()->isEmpty());
    EXPECT_EQ(
        capture.messages(),
        QStringList(
            {QStringLiteral("Can not parse standard palette file: \":/Styles/WrongTypeStyle/Standard.palette\""),
             QStringLiteral("Can not parse standard palette file: \":/Styles/WrongTypeStyle/Extended.palette\"")}));
}

TEST(StylePalettes, ComeFromTheStylesFolder)
{
    ModernLightShadow style;
    EXPECT_EQ(style.standardPalette().color(QPalette::Active, QPalette::Window), QColor(199, 199, 199));
    // A colour missing from the extended palette falls back to the given default, red here.
    EXPECT_EQ(lookupExtendedColor(*style.extendedPalette(), ShadowEffectColor, Qt::red),
              QColor(199, 199, 199, 128));
    EXPECT_EQ(lookupExtendedColor(*style.extendedPalette(), PicturePresetComboBackSelectColor, Qt::red),
              QColor(Qt::red));
}

// extendedColor reads the installed application style. Under a plain Qt style it returns the
// fallback even for an id that ModernLightShadow defines.
TEST(ExtendedColor, LooksUpTheApplicationStyleOrFallsBack)
{
    installStyle<ModernLightShadow>();
    EXPECT_EQ(extendedColor(WindowBorder, Qt::red), QColor(109, 109, 109));
    EXPECT_EQ(extendedColor(PicturePresetComboBackSelectColor, Qt::red), QColor(Qt::red));
    installQtStyle();
    EXPECT_EQ(extendedColor(WindowBorder, Qt::red), QColor(Qt::red));
}

// Each query follows QApplication::style(). The scale passed to installStyle is what styleScale
// reports, and OrvelStyle at 1.5 is classic, so it is not modern.
TEST(StyleQueries, FollowTheApplicationStyle)
{
    installQtStyle();
    EXPECT_EQ(styleScale(), 1.0);
    EXPECT_FALSE(isModernStyle());
    installStyle<OrvelStyle>(1.5);
    EXPECT_EQ(styleScale(), 1.5);
    EXPECT_FALSE(isModernStyle());
    installStyle<ModernDarkShadow>(2.0);
    EXPECT_EQ(styleScale(), 2.0);
    EXPECT_TRUE(isModernStyle());
    // This product is not one of the dark products.
    EXPECT_FALSE(isDarkProduct());
    EXPECT_FALSE(isDarkShadowStyle());
    // Reinstalling the Qt style leaves later tests with the default application style.
    installQtStyle();
}

// An image that only ":/Styles/DarkStyle/" holds (a test resource).
constexpr char darkOnlyImage[] = "fixture/dark-only.png";

// ModernGray finds an image that only DarkStyle holds. It caches the image under its own folder's
// path, not DarkStyle's. ModernLightShadow does not search the dark folder, and after the failed
// load the pixmap is null. No fallback may log a message.
TEST(LoadSkinPixmap, FallsBackToTheDarkAndTheClassicFoldersSilently)
{
    const MessageCapture messages;
    installStyle<ModernGray>();
    ModernGray gray;
    QPixmap pixmap;
    ASSERT_TRUE(gray.loadSkinPixmap(darkOnlyImage, pixmap));
    QPixmap cached;
    EXPECT_TRUE(QPixmapCache::find(QStringLiteral(":/Styles/ModernGray/fixture/dark-only.png"), &cached));
    EXPECT_TRUE(gray.loadSkinPixmap("skin/checkbox-normal.svg", pixmap));

    installStyle<ModernLightShadow>();
    ModernLightShadow light;
    EXPECT_FALSE(light.loadSkinPixmap(darkOnlyImage, pixmap));
    EXPECT_TRUE(pixmap.isNull());
    EXPECT_TRUE(light.loadSkinPixmap("skin/statusbar-resizeico.png", pixmap));
    // At scale 1 the resize icon keeps its size of 16 × 21.
    EXPECT_EQ(pixmap.size(), QSize(16, 21));
    EXPECT_TRUE(light.loadSkinPixmap("skin/checkbox-checked.svg", pixmap));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(QLatin1Char('\n')).toStdString();
    installQtStyle();
}

// What an installed style finds of the fixture images that one other folder
// holds: the skin only the dark classic folder has, and the icons only
// ModernStyle's and ModernGray's folders have.
struct FallbackFinds {
    bool darkSkin;
    bool modernIcon;
    bool grayIcon;
};

// Clearing the cache keeps an image cached by an earlier style from satisfying the lookup.
// QApplication::setStyle takes ownership of the style, so it is not deleted here. The icons are
// looked up while this style is installed, and reports of missing icons are swallowed by the
// capture.
FallbackFinds fallbackFinds(const FamilyStyle& family)
{
    OrvelStyle* style = family.create();
    QPixmapCache::clear();
    QApplication::setStyle(style);
    const MessageCapture missingIconsAreReported;
    QPixmap pixmap;
    const FallbackFinds finds = {
        style->loadSkinPixmap(darkOnlyImage, pixmap),
        !iconByPrefix(QStringLiteral("fixture/modern-only"), QSize(10, 10)).isNull(),
        !iconByPrefix(QStringLiteral("fixture/gray-only"), QSize(10, 10)).isNull(),
    };
    installQtStyle();
    return finds;
}

class StyleFallbackTest : public ::testing::TestWithParam<FamilyStyle> {};

// Every style of the table takes what its own folder lacks from the folders
// its row names: the dark classic skins when its skin family is dark, the
// icons of the folders of its icon fallbacks.
TEST_P(StyleFallbackTest, ImagesComeFromTheFoldersItsRowNames)
{
    const FamilyStyle& family = GetParam();
    // True when the folder is the style's own or appears in its row's iconFallbacks.
    const auto searches = [&family](const char* folder) {
        const auto& chain = family.row->iconFallbacks;
        return qstrcmp(family.name, folder) == 0
            || std::any_of(chain.begin(), chain.end(),
                           [folder](const char* f) { return qstrcmp(f, folder) == 0; });
    };
    const FallbackFinds finds = fallbackFinds(family);
    // The dark-only skin is found when the row's skin family is Dark, or when the style is
    // DarkStyle, whose own folder holds the image.
    EXPECT_EQ(finds.darkSkin, family.row->skins == SkinFamily::Dark || qstrcmp(family.name, "DarkStyle") == 0);
    EXPECT_EQ(finds.modernIcon, searches("ModernStyle"));
    EXPECT_EQ(finds.grayIcon, searches("ModernGray"));
}

INSTANTIATE_TEST_SUITE_P(Family, StyleFallbackTest, ::testing::ValuesIn(familyStyles), familyStyleName);

// The product's styles: the grey and dark ones but ModernMidShadow take the
// dark skins; the shadowed styles take the icons of the modern style of their
// brightness, the modern grey style those of the dark classic ones.
TEST(StyleFallbacks, TheProductsStylesFindTheirRelatedFolders)
{
    // Expected finds for each named style. ModernGray finds the gray icon through its own folder,
    // and ModernMidShadow finds the gray icon but not the dark skin.
    const struct {
        const char* style;
        FallbackFinds expected;
    } rows[] = {
        {"OrvelStyle", {false, false, false}},       {"DarkStyle", {true, false, false}},
        {"MidStyle", {true, false, false}},          {"ModernStyle", {false, true, false}},
        {"ModernGray", {true, false, true}},         {"ModernDarkShadow", {true, false, true}},
        {"ModernLightShadow", {false, true, false}}, {"ModernMidShadow", {false, false, true}},
    };
    for (const auto& row : rows) {
        // Builds the FamilyStyle from the name and the row that findStyleRow returns for it.
        const FallbackFinds finds = fallbackFinds({row.style, findStyleRow(QLatin1String(row.style))});
        EXPECT_EQ(finds.darkSkin, row.expected.darkSkin) << row.style;
        EXPECT_EQ(finds.modernIcon, row.expected.modernIcon) << row.style;
        EXPECT_EQ(finds.grayIcon, row.expected.grayIcon) << row.style;
    }
}

TEST(LoadSkinPixmap, RendersAtTheApplicationStylesScale)
{
    installStyle<OrvelStyle>(2.0);
    OrvelStyle style;
    QPixmap pixmap;
    ASSERT_TRUE(style.loadSkinPixmap("skin/checkbox-normal.svg", pixmap));
    // SVG skins are rendered at the installed style's scale, which gives 28 × 28 at 2.0.
    EXPECT_EQ(pixmap.size(), QSize(28, 28));
    installQtStyle();
}

TEST(StandardIcon, UsesTheStylesIconAndRemembersItsName)
{
    installStyle<ModernLightShadow>();
    QStyle* style = QApplication::style();
    QPushButton button;
    // Passing the widget makes the style record the icon's name on it under WidgetProperty::icon.
    const QIcon warning = style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &button);
    EXPECT_FALSE(warning.isNull());
    EXPECT_EQ(button.property(WidgetProperty::icon).toString(), QStringLiteral("std/MessageBoxWarning"));

    QPushButton other;
    const QIcon trash = style->standardIcon(QStyle::SP_TrashIcon, nullptr, &other);
    // No name is recorded for SP_TrashIcon, so the property stays invalid.
    EXPECT_FALSE(other.property(WidgetProperty::icon).isValid());
    Q_UNUSED(trash);
    installQtStyle();
}

TEST(GeneratedIconPixmap, ActiveBecomesSelectedWhenDisabledTextLooksEnabled)
{
    OrvelStyle style;
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    const QPixmap source = QPixmap::fromImage(image);
    QStyleOption option;
    option.palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    option.palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
    option.palette.setColor(QPalette::Highlight, Qt::blue);
    // When Disabled WindowText equals Active WindowText, Active mode renders like QCommonStyle's
    // Selected mode. The qualified QCommonStyle:: calls skip the override to get the base results.
    const QImage same = style.generatedIconPixmap(QIcon::Active, source, &option).toImage();
    const QImage selected = style.QCommonStyle::generatedIconPixmap(QIcon::Selected, source, &option).toImage();
    EXPECT_EQ(same, selected);
    option.palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    const QImage active = style.generatedIconPixmap(QIcon::Active, source, &option).toImage();
    // Once the two text colours differ, Active renders exactly as the base Active mode.
    EXPECT_EQ(active, style.QCommonStyle::generatedIconPixmap(QIcon::Active, source, &option).toImage());
}

}  // namespace
