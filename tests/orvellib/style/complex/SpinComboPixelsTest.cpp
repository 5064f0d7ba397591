// Spin boxes and combo boxes by pixels where the colours and positions are
// fixed: the classic button areas by state, the modern frames, the dark
// shadow level's inner shadow, and the modern combo box's brush and arrow
// image by state.
#include "tests/orvellib/style/harness/Canvas.h"
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/complex/SpinBoxShadow.h"
#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/ModernLightShadow.h"
#include "orvellib/style/ModernMidShadow.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/StyleSelection.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

using S = QStyle;
using Id = ExtendedColorId;

QColor ext(const OrvelStyle& style, Id id)
{
    return lookupExtendedColor(*style.extendedPalette(), id, QColor());
}

QImage drawn(const QStyle& style, S::ComplexControl control, const QStyleOptionComplex& o,
             const QWidget* widget = nullptr)
{
    QImage image = canvas(o.rect.size());
    QPainter painter(&image);
    style.drawComplexControl(control, &o, &painter, widget);
    return image;
}

// Every colour the classic boxes draw, each distinct.
QPalette classicPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(255, 255, 200));
    palette.setColor(QPalette::Midlight, QColor(10, 200, 10));
    palette.setColor(QPalette::Shadow, QColor(60, 60, 120));
    palette.setColor(QPalette::Active, QPalette::BrightText, QColor(150, 150, 150));
    palette.setColor(QPalette::Disabled, QPalette::BrightText, QColor(90, 30, 30));
    palette.setCurrentColorGroup(QPalette::Active);
    return palette;
}

QStyleOptionSpinBox spinOption(QRect rect, S::State state)
{
    QStyleOptionSpinBox o;
    o.rect = rect;
    o.state = state;
    o.frame = true;
    o.subControls = S::SC_SpinBoxFrame | S::SC_SpinBoxEditField | S::SC_SpinBoxUp | S::SC_SpinBoxDown;
    o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return o;
}

QStyleOptionComboBox comboOption(S::State state, bool editable)
{
    QStyleOptionComboBox o;
    o.rect = QRect(0, 0, 100, 22);
    o.state = state;
    o.editable = editable;
    o.subControls = S::SC_All;
    return o;
}

struct StepButtonRow {
    const char* what;
    QAbstractSpinBox::StepEnabled stepEnabled;
    S::State state;
    S::SubControls active;
    QColor fill;
    QColor arrow;
};

// The up button of a classic 60 × 21 spin box at scale 1 spans x 41–59 and
// rows 0–9: its fill inside the outline, and its triangle of three rows with
// the tip one pixel below the centre (50, 4).
TEST(ClassicSpinBoxPixels, UpButtonColoursFollowItsStepAndState)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1);
    const QPalette palette = classicPalette();
    const QColor shade = palette.color(QPalette::Shadow);
    const QColor bright = palette.color(QPalette::Active, QPalette::BrightText);
    const QColor off = palette.color(QPalette::Disabled, QPalette::BrightText);
    const auto both = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const auto enabled = S::State_Enabled;
    const StepButtonRow rows[] = {
        {"at the maximum, hovered", QAbstractSpinBox::StepDownEnabled, enabled | S::State_MouseOver,
         S::SC_SpinBoxUp, shade.darker(120), off},
        {"at the maximum", QAbstractSpinBox::StepDownEnabled, enabled, S::SC_None, shade.darker(120), off},
        {"plain", both, enabled, S::SC_None, shade, bright},
        {"hovered", both, enabled | S::State_MouseOver, S::SC_SpinBoxUp, shade.lighter(110), bright.lighter(110)},
        {"pressed", both, enabled | S::State_MouseOver | S::State_Sunken, S::SC_SpinBoxUp, shade.lighter(130),
         bright.lighter(130)},
        {"the other button hovered", both, enabled | S::State_MouseOver, S::SC_SpinBoxDown, shade, bright},
        {"disabled box", both, S::State_None, S::SC_None, shade.darker(120), off},
    };
    for (const StepButtonRow& row : rows) {
        QStyleOptionSpinBox o = spinOption(QRect(0, 0, 60, 21), row.state);
        o.palette = palette;
        o.stepEnabled = row.stepEnabled;
        o.activeSubControls = row.active;
        const QImage image = drawn(*style, S::CC_SpinBox, o);
        EXPECT_EQ(image.pixelColor(44, 3), row.fill) << row.what;
        EXPECT_EQ(pixelsOf(image.copy(41, 0, 19, 10), row.arrow), QRect(7, 5, 5, 3)) << row.what;
    }
    installQtStyle();
}

// The down button's triangle widens upwards from a tip at the centre, and a
// hovered up button leaves it alone.
TEST(ClassicSpinBoxPixels, DownButtonBelowTheUpButton)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1);
    QStyleOptionSpinBox o = spinOption(QRect(0, 0, 60, 21), S::State_Enabled | S::State_MouseOver);
    o.palette = classicPalette();
    o.activeSubControls = S::SC_SpinBoxUp;
    const QImage image = drawn(*style, S::CC_SpinBox, o);
    EXPECT_EQ(image.pixelColor(44, 17), o.palette.color(QPalette::Shadow));
    EXPECT_EQ(pixelsOf(image.copy(41, 10, 19, 11), o.palette.color(QPalette::Active, QPalette::BrightText)),
              QRect(7, 3, 5, 3));
    installQtStyle();
}

// A classic combo box at scale 1: an arrow area 19 pixels wide with its
// outline, and a downward triangle of 4 rows whose tip lies 2 pixels below
// the area's centre.
TEST(ClassicComboBoxPixels, ArrowAreaAndTriangle)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1);
    QStyleOptionComboBox o = comboOption(S::State_Enabled, false);
    o.palette = classicPalette();
    const QImage image = drawn(*style, S::CC_ComboBox, o);
    EXPECT_EQ(pixelsOf(image, o.palette.color(QPalette::Shadow)), QRect(QPoint(82, 1), QPoint(98, 20)));
    EXPECT_EQ(pixelsOf(image, o.palette.color(QPalette::Active, QPalette::BrightText)),
              QRect(QPoint(87, 9), QPoint(93, 12)));
    EXPECT_EQ(image.pixelColor(81, 10), o.palette.color(QPalette::Midlight));
    EXPECT_EQ(image.pixelColor(40, 10), o.palette.color(QPalette::Base));
    installQtStyle();
}

struct FrameRow {
    const char* what;
    Level level;
    double scale;
    S::State state;
    bool boxBorder;
    int width;
    Id colour;
};

// The modern frame's width across the middle of its left edge, and its
// colour: the focus colour with focus (also when hovered on the dark shadow
// level), else the level's frame colour.
TEST(ModernSpinBoxPixels, FrameWidthAndColour)
{
    const auto enabled = S::State_Enabled;
    const auto focus = S::State_Enabled | S::State_HasFocus;
    const FrameRow rows[] = {
        {"plain", Level::Modern, 1, enabled, false, 1, Id::SpinBoxFrameColor},
        {"plain at 1.5", Level::Modern, 1.5, enabled, false, 2, Id::SpinBoxFrameColor},
        {"square at 2", Level::Modern, 2, enabled, true, 1, Id::SpinBoxFrameColor},
        {"focus", Level::Modern, 1, focus, false, 2, Id::OnKeyBoardFocusColor},
        {"focus, square", Level::Modern, 1, focus, true, 2, Id::OnKeyBoardFocusColor},
        {"dark shadow", Level::DarkShadow, 1, enabled, false, 1, Id::ComboBoxFrameColor},
        {"dark shadow, hovered", Level::DarkShadow, 1, enabled | S::State_MouseOver, false, 1,
         Id::OnKeyBoardFocusColor},
        {"dark shadow, focus", Level::DarkShadow, 2, focus, false, 2, Id::OnKeyBoardFocusColor},
    };
    for (const FrameRow& row : rows) {
        const OrvelStyle* style = installLevel(row.level, row.scale);
        QWidget widget;
        widget.setProperty(WidgetProperty::boxBorder, row.boxBorder);
        QStyleOptionSpinBox o = spinOption(QRect(0, 0, 100, 24), row.state);
        o.palette = style->standardPalette();
        const QColor colour = ext(*style, row.colour);
        ASSERT_TRUE(colour.isValid()) << row.what;
        const QImage image = drawn(*style, S::CC_SpinBox, o, &widget);
        for (int x = 0; x < row.width; ++x)
            EXPECT_EQ(image.pixelColor(x, 12), colour) << row.what << " at x " << x;
        EXPECT_NE(image.pixelColor(row.width, 12), colour) << row.what;
    }
    installQtStyle();
}

struct ShadowRow {
    const char* what;
    OrvelStyle* (*installApplicationStyle)();
    S::State state;
    bool boxBorder;
    double alpha;
};

template <typename Style>
OrvelStyle* installApplicationStyle()
{
    return installStyle<Style>(1);
}

QColor shaded(const QColor& colour, double alpha)
{
    return QColor::fromRgbF(colour.redF() * (1 - alpha), colour.greenF() * (1 - alpha),
                            colour.blueF() * (1 - alpha));
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
        && std::abs(a.blue() - b.blue()) <= 2;
}

// The dark shadow level's spin box darkens a band inside its top edge by an
// alpha the application style chooses; a hovered or square box has none.
// The drawing style is a ModernDarkShadow of its own, so only the
// application style's name changes between rows.
TEST(DarkShadowSpinBoxPixels, ShadowAlphaFollowsTheApplicationStyle)
{
    const auto enabled = S::State_Enabled;
    const ShadowRow rows[] = {
        {"ModernDarkShadow", installApplicationStyle<ModernDarkShadow>, enabled, false, 0.2},
        {"ModernMidShadow", installApplicationStyle<ModernMidShadow>, enabled, false, 0.1},
        {"ModernLightShadow", installApplicationStyle<ModernLightShadow>, enabled, false, 0.05},
        {"ModernLightShadow, hovered", installApplicationStyle<ModernLightShadow>, enabled | S::State_MouseOver,
         false, 0},
        {"ModernDarkShadow, square", installApplicationStyle<ModernDarkShadow>, enabled, true, 0},
    };
    for (const ShadowRow& row : rows) {
        row.installApplicationStyle();
        ModernDarkShadow style;
        QWidget widget;
        widget.setProperty(WidgetProperty::boxBorder, row.boxBorder);
        QStyleOptionSpinBox o = spinOption(QRect(0, 0, 100, 24), row.state);
        const QImage image = drawn(style, S::CC_SpinBox, o, &widget);
        const bool hovered = row.state.testFlag(S::State_MouseOver);
        const QColor fill = ext(style, hovered ? Id::ComboboxHoveredColor : Id::ComboboxNormalColor);
        // Near the top-right corner the gradient has its full alpha.
        const QColor band = image.pixelColor(90, 1);
        EXPECT_TRUE(near(band, shaded(fill, row.alpha)))
            << row.what << ": " << band.name().toStdString() << " for " << fill.name().toStdString();
        // Below the band the background colour covers the shadow.
        const QColor inside = row.alpha != 0 ? ext(style, Id::SpinBoxBackgroundColor) : fill;
        EXPECT_EQ(image.pixelColor(50, 12), inside) << row.what;
    }
    installQtStyle();
}

struct GradientRow {
    const char* what;
    QRectF frame;
    std::vector<double> stops;  // empty: no shadow
};

// The shadow's stops for ordinary boxes, and none for a frame rectangle
// without width or height, where the stop positions would be 0 / 0.
TEST(DarkShadowSpinBoxShadow, StopsOrNoShadow)
{
    const double t = 23 * 0.5 / 99;
    const GradientRow rows[] = {
        {"wide box", QRectF(0.5, 0.5, 99, 23), {0, t, t + 0.2 * (1 - t), t + 0.8 * (1 - t), 1}},
        {"square box", QRectF(1, 1, 20, 20), {0, 0.5, 0.6, 0.9, 1}},
        {"as narrow as its pen", QRectF(0.5, 0.5, 0, 23), {}},
        {"as low as its pen", QRectF(0.5, 0.5, 99, 0), {}},
        {"narrower than its pen", QRectF(1, 1, -1, 20), {}},
    };
    for (const GradientRow& row : rows) {
        const std::optional<QRadialGradient> gradient = spinBoxShadowGradient(row.frame, 0.2);
        ASSERT_EQ(gradient.has_value(), !row.stops.empty()) << row.what;
        if (!gradient)
            continue;
        EXPECT_EQ(gradient->center(), QPointF(row.frame.right() + 1, row.frame.top() + 1)) << row.what;
        EXPECT_EQ(gradient->radius(), row.frame.width()) << row.what;
        const QGradientStops stops = gradient->stops();
        ASSERT_EQ(size_t(stops.size()), row.stops.size()) << row.what;
        for (size_t i = 0; i < row.stops.size(); ++i)
            EXPECT_NEAR(stops[int(i)].first, row.stops[i], 1e-9) << row.what << " stop " << i;
        EXPECT_NEAR(stops.first().second.alphaF(), 0.2, 0.01) << row.what;
        EXPECT_EQ(stops.last().second.alpha(), 0) << row.what;
    }
}

struct BrushRow {
    const char* what;
    Level level;
    S::State state;
    bool editable;
    Id colour;  // Id::None: the palette's Window
};

TEST(ModernComboBoxPixels, BrushFollowsTheState)
{
    const auto enabled = S::State_Enabled;
    const auto hovered = S::State_Enabled | S::State_MouseOver;
    const BrushRow rows[] = {
        {"hovered", Level::Modern, hovered, false, Id::ActiveTabHeaderColor},
        {"on", Level::Modern, enabled | S::State_On, false, Id::ActiveTabHeaderColor},
        {"editable, hovered", Level::Modern, hovered, true, Id::SpinBoxBackgroundColor},
        {"editable", Level::Modern, enabled, true, Id::SpinBoxBackgroundColor},
        {"plain", Level::Modern, enabled, false, Id::None},
        {"disabled, hovered", Level::Modern, S::State_MouseOver, true, Id::None},
        {"dark shadow, pressed", Level::DarkShadow, enabled | S::State_Sunken, false, Id::ComboboxHoveredColor},
        {"dark shadow, editable, hovered", Level::DarkShadow, hovered, true, Id::ComboboxHoveredColor},
        {"dark shadow, sunken but disabled", Level::DarkShadow, S::State_Sunken, false, Id::ComboboxClickedColor},
        {"dark shadow, plain", Level::DarkShadow, enabled, false, Id::ComboboxNormalColor},
    };
    for (const BrushRow& row : rows) {
        const OrvelStyle* style = installLevel(row.level, 1);
        QStyleOptionComboBox o = comboOption(row.state, row.editable);
        o.palette = style->standardPalette();
        const QColor expected = row.colour == Id::None ? o.palette.color(QPalette::Window)
                                                       : ext(*style, row.colour);
        ASSERT_TRUE(expected.isValid()) << row.what;
        EXPECT_EQ(drawn(*style, S::CC_ComboBox, o).pixelColor(10, 11), expected) << row.what;
    }
    installQtStyle();
}

struct ArrowRow {
    const char* what;
    S::State state;
    bool editable;
    const char* word;  // the state word of the image
};

// The fill of the application style's arrow image of the state word.
QColor arrowImageFill(const char* word)
{
    const QString path = QStringLiteral(":/Styles/ModernLightShadow/topbar/arrow_down-%1.svg").arg(word);
    QPixmap pixmap;
    if (!cachedPixmap(path) || !QPixmapCache::find(path, &pixmap))
        return QColor();
    return pixmap.toImage().pixelColor(pixmap.width() / 2, 1);
}

// The arrow image by state word, drawn unlightened under ModernLightShadow,
// centred 4 pixels left of the arrow area's centre (83–98 × 1–20) and one
// below it: a 10 × 6 triangle at (82, 9).
TEST(ModernComboBoxPixels, ArrowImageFollowsTheState)
{
    const ArrowRow rows[] = {
        {"hovered", S::State_Enabled | S::State_MouseOver, false, "checked"},
        {"pressed", S::State_Enabled | S::State_Sunken, false, "checked"},
        {"editable, hovered", S::State_Enabled | S::State_MouseOver, true, "normal"},
        {"plain", S::State_Enabled, false, "normal"},
        {"disabled, hovered", S::State_MouseOver, false, "disabled"},
    };
    const OrvelStyle* style = installStyle<ModernLightShadow>(1);
    const char* words[] = {"checked", "normal", "disabled"};
    for (const ArrowRow& row : rows) {
        QStyleOptionComboBox o = comboOption(row.state, row.editable);
        o.palette = style->standardPalette();
        const QImage area = drawn(*style, S::CC_ComboBox, o).copy(78, 4, 20, 16);
        const QColor fill = arrowImageFill(row.word);
        ASSERT_TRUE(fill.isValid()) << row.word;
        const QRect image = pixelsOf(area, fill).translated(78, 4);
        EXPECT_FALSE(image.isEmpty()) << row.what;
        EXPECT_TRUE(QRect(82, 9, 10, 6).contains(image)) << row.what;
        for (const char* other : words) {
            if (qstrcmp(other, row.word) != 0) {
                EXPECT_TRUE(pixelsOf(area, arrowImageFill(other)).isNull()) << row.what << ": " << other;
            }
        }
    }
    installQtStyle();
}

// The shadowed level's arrow images are drawn lightened (150) under the
// dark-toned style of that level only, as its table row says.
TEST(ModernComboBoxPixels, ArrowImageIsLightenedUnderTheDarkStyleOfItsLevel)
{
    const struct {
        const char* style;
        int factor;
    } rows[] = {{"ModernDarkShadow", 150}, {"ModernMidShadow", 100}, {"ModernLightShadow", 100}};
    for (const auto& row : rows) {
        auto* style = qobject_cast<OrvelStyle*>(createStyle(QLatin1String(row.style)));
        ASSERT_NE(style, nullptr);
        QPixmapCache::clear();
        QApplication::setStyle(style);
        const QString path = QStringLiteral(":/Styles/%1/topbar/arrow_down-normal.svg").arg(row.style);
        QPixmap image;
        ASSERT_TRUE(cachedPixmap(path) && QPixmapCache::find(path, &image)) << row.style;
        const QColor fill = image.toImage().pixelColor(image.width() / 2, 1).lighter(row.factor);
        QStyleOptionComboBox o = comboOption(S::State_Enabled, false);
        o.palette = style->standardPalette();
        const QImage area = drawn(*style, S::CC_ComboBox, o).copy(78, 4, 20, 16);
        EXPECT_FALSE(pixelsOf(area, fill).isEmpty()) << row.style;
    }
    installQtStyle();
}

// A disabled spin box inside a widget tree marked fake-disabled is drawn as
// the enabled one, and the caller's option keeps its state.
TEST(SpinBoxPixels, FakeDisabledBoxIsDrawnEnabled)
{
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        const OrvelStyle* style = installLevel(level, 1);
        QWidget window;
        QWidget* box = new QWidget(&window);
        QStyleOptionSpinBox enabled = spinOption(QRect(0, 0, 60, 21), S::State_Enabled);
        enabled.palette = classicPalette();
        const QImage expected = drawn(*style, S::CC_SpinBox, enabled, box);

        window.setEnabled(false);
        window.setProperty(WidgetProperty::fakeDisabled, true);
        QStyleOptionSpinBox disabled = enabled;
        disabled.state = S::State_None;
        disabled.palette.setCurrentColorGroup(QPalette::Disabled);
        EXPECT_EQ(drawn(*style, S::CC_SpinBox, disabled, box), expected) << levelName(level);
        EXPECT_FALSE(disabled.state.testFlag(S::State_Enabled)) << levelName(level);
        EXPECT_EQ(disabled.palette.currentColorGroup(), QPalette::Disabled) << levelName(level);
    }
    installQtStyle();
}

}  // namespace
