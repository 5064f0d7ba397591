// The family's own complex controls: each draws only with its own option
// record, and the pixels the controls fix by their options and widgets.
#include "tests/orvellib/style/harness/Canvas.h"
#include "tests/orvellib/style/harness/DockItems.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QApplication>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>

#include <gtest/gtest.h>

#include <functional>

using namespace Orvel::Style;

namespace {

// The three levels the drawing tests loop over; the range-slider tests choose their own levels
// instead.
constexpr Level levels[] = {Level::Classic, Level::Modern, Level::DarkShadow};

// Sets up an option of the given kind for a 60 × 30 control.
template <typename O>
OptionPtr optionOf(std::function<void(O&)> setUp = nullptr)
{
    // The option is allocated with new and handed to ownOption at the end. The defaults below are
    // written before setUp runs, so a setUp callback can override any of them, as the icon-mode
    // rows do when they replace the state.
    auto* option = new O;
    option->rect = QRect(0, 0, 60, 30);
    // By default the state is enabled, focused and hovered at once, so drawing paths that depend
    // on any of these flags are reached without extra setup.
    option->state = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver;
    // The palette is read from the application when the option is built, so it follows whichever
    // level was installed last before this call.
    option->palette = QApplication::palette();
    // setUp defaults to null, which keeps the defaults unchanged.
    if (setUp)
        setUp(*option);
    return ownOption(option);
}

// Paints one complex control on a fresh harness canvas; the size defaults to 60 × 30 to match
// optionOf's rect. The static_cast only views the option as complex, so any record can be passed,
// including a Qt option or the record of a different control.
QImage drawnComplex(const QStyle& style, QStyle::ComplexControl control, const QStyleOption& option,
                    const QWidget* widget = nullptr, QSize size = QSize(60, 30))
{
    QImage image = canvas(size);
    QPainter painter(&image);
    // The font is fixed from the harness, so the title text's pixels do not depend on the
    // painter's default font.
    painter.setFont(sharpFont(10));
    // widget may be null; the tests call with and without one to cover both paths.
    style.drawComplexControl(control, static_cast<const QStyleOptionComplex*>(&option), &painter, widget);
    return image;
}

// A readable name, the control to draw, and a factory for the option record that belongs to that
// control.
struct OwnControl {
    const char* name;
    QStyle::ComplexControl control;
    // The factory receives the DockItems that the test creates for each control. Only the
    // separator entry uses it, to register the item its option lists.
    std::function<OptionPtr(DockItems&)> ownOption;
};

// Builds a 16 × 16 icon of one colour. A centred icon in a 60 × 30 canvas covers x 22 to 37, so
// the probe at (30, 15) falls inside it.
QIcon filledIcon(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Nine entries, one for each own complex control. Each option sets only the members needed for the
// control to leave ink, which the first test checks at every level. The small colour selector
// reuses the colour selector's record.
std::vector<OwnControl> ownControls()
{
    return {
        {"icon button", CC_IconButton,
         [](DockItems&) {
             // A red icon, so that drawing produces visible ink.
             return optionOf<StyleOptionIconButton>([](auto& o) { o.icon = filledIcon(Qt::red); });
         }},
        {"dock separators", CC_DockAreaSeparators,
         [](DockItems& items) {
             // One 20 × 20 item at (5, 5) with 1-pixel margins, registered with items and appended
             // to the option's first list.
             return optionOf<StyleOptionDockAreaSeparators>(
                 [&items](auto& o) { o.first << items.add(QRect(5, 5, 20, 20), QMargins(1, 1, 1, 1)); });
         }},
        {"dock-area frame", CC_DockAreaFrame,
         [](DockItems&) {
             // A left dock area, so the frame has a side to draw.
             return optionOf<StyleOptionDockAreaFrame>([](auto& o) { o.area = Qt::LeftDockWidgetArea; });
         }},
        {"floating-dock frame", CC_FloatingDockFrame,
         [](DockItems&) { return optionOf<StyleOptionFloatingDockFrame>(); }},
        {"dock title bar", CC_DockTitleBar,
         [](DockItems&) { return optionOf<StyleOptionDockTitleBar>([](auto& o) { o.titleHeight = 20; }); }},
        {"colour selector", CC_ColorSelector, [](DockItems&) { return optionOf<StyleOptionColorSelector>(); }},
        {"small colour selector", CC_SmallColorSelector,
         [](DockItems&) { return optionOf<StyleOptionColorSelector>(); }},
        {"colour-component slider", CC_ColorComponentSlider,
         [](DockItems&) {
             // The inset is 4 pixels and the bar brush is opaque green, so the bar shows against
             // the canvas.
             return optionOf<StyleOptionColorComponentSlider>([](auto& o) {
                 o.inset = 4;
                 o.barBrush = QBrush(Qt::green);
             });
         }},
        {"range slider", CC_RangeSlider,
         [](DockItems&) {
             // A range of 10 to 40 with 6-pixel handles, all inside the 60-pixel width.
             return optionOf<StyleOptionRangeSlider>([](auto& o) {
                 o.rangeStart = 10;
                 o.rangeEnd = 40;
                 o.handleWidth = 6;
             });
         }},
    };
}

// Options a caller may pass by mistake: Qt's complex options, whose members
// are not the controls' own, and the record of another own control.
std::vector<std::pair<const char*, std::function<OptionPtr()>>> wrongOptions(QStyle::ComplexControl control)
{
    // Four substitutes: three of Qt's complex options and one foreign own record. The range slider
    // gets the icon-button record and every other control gets the range-slider record, so the
    // foreign record is never the control's own.
    return {
        {"QStyleOptionComplex", [] { return optionOf<QStyleOptionComplex>(); }},
        {"QStyleOptionSlider", [] { return optionOf<QStyleOptionSlider>(); }},
        {"QStyleOptionSpinBox", [] { return optionOf<QStyleOptionSpinBox>(); }},
        {"another own record",
         [control] {
             // A control tested with its own record would draw, so the substitute switches to
             // another record when the control is the range slider.
             return control == CC_RangeSlider ? optionOf<StyleOptionIconButton>()
                                              : optionOf<StyleOptionRangeSlider>();
         }},
    };
}

// For each level and each own control, the control's own option must leave ink. Each of the four
// wrong options must leave none, both without a widget and with one, so drawing depends on the
// record type rather than on the widget.
TEST(OwnComplexControls, DrawOnlyWithTheirOwnOptionAtEveryLevel)
{
    for (const Level level : levels) {
        // installLevel returns the style that all drawing in this pass uses.
        const OrvelStyle* style = installLevel(level, 1);
        for (const OwnControl& own : ownControls()) {
            // A fresh DockItems for each control, created before the option that may register
            // items in it.
            DockItems items;
            const std::string where = std::string(levelName(level)) + " " + own.name;
            EXPECT_GT(inkCount(drawnComplex(*style, own.control, *own.ownOption(items))), 0) << where;
            QWidget widget;
            for (const auto& [kind, wrong] : wrongOptions(own.control)) {
                // Both a null widget and a real enabled widget are tried, so the presence of a
                // widget cannot make the style fall back to drawing.
                for (const QWidget* w :
                     {static_cast<const QWidget*>(nullptr), static_cast<const QWidget*>(&widget)})
                    EXPECT_EQ(inkCount(drawnComplex(*style, own.control, *wrong(), w)), 0)
                        << where << " with " << kind << (w ? " and a widget" : "");
            }
        }
    }
}

// One row of option inputs (state, down, checked) together with the icon mode and icon state the
// button is expected to pick for them.
struct IconRow {
    const char* what;
    QStyle::State state;
    bool down;
    bool checked;
    QIcon::Mode mode;
    QIcon::State iconState;
};

TEST(OwnComplexControls, IconButtonPicksTheIconModeByState)
{
    const QStyle::State enabled = QStyle::State_Enabled;
    // Checked selects On, hover selects Active, and down beats hover by selecting Selected.
    // Without State_Enabled the mode is Disabled even when the button is down, and checked still
    // selects On.
    const IconRow rows[] = {
        {"plain", enabled, false, false, QIcon::Normal, QIcon::Off},
        {"checked", enabled, false, true, QIcon::Normal, QIcon::On},
        {"hovered", enabled | QStyle::State_MouseOver, false, false, QIcon::Active, QIcon::Off},
        {"down beats hovered", enabled | QStyle::State_MouseOver, true, false, QIcon::Selected, QIcon::Off},
        {"down but disabled", QStyle::State_None, true, true, QIcon::Disabled, QIcon::On},
    };
    // A different colour for every mode and state.
    QIcon icon;
    // Keyed by the mode and state as ints, so the expected colour for a row can be looked up.
    std::map<std::pair<int, int>, QColor> colours;
    int hue = 0;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            // The hue starts at 0 and rises by 40 each time, giving 0, 40, …, 280. The eight mode
            // and state pairs therefore get eight distinct colours.
            const QColor colour = QColor::fromHsv(hue, 255, 255);
            hue += 40;
            QPixmap pixmap(16, 16);
            pixmap.fill(colour);
            icon.addPixmap(pixmap, mode, state);
            colours[{mode, state}] = colour;
        }
    }
    for (const Level level : levels) {
        const OrvelStyle* style = installLevel(level, 1);
        for (const IconRow& row : rows) {
            // Setting state here drops the default focus and hover flags, so only the row's own
            // flags take effect.
            const OptionPtr option = optionOf<StyleOptionIconButton>([&](auto& o) {
                o.state = row.state;
                o.icon = icon;
                o.down = row.down;
                o.checked = row.checked;
            });
            const QImage image = drawnComplex(*style, CC_IconButton, *option);
            // The centre pixel must be exactly the colour of the pixmap for the expected mode and
            // state.
            EXPECT_EQ(image.pixel(30, 15), (colours[{row.mode, row.iconState}].rgb()))
                << levelName(level) << " " << row.what;
        }
    }
}

// The modern levels frame a focused icon button; the icon (16 × 16 in the
// middle of 60 × 30) leaves the edges free.
TEST(OwnComplexControls, IconButtonShowsFocusOnModernLevelsOnly)
{
    for (const Level level : levels) {
        const OrvelStyle* style = installLevel(level, 1);
        for (const bool focus : {false, true}) {
            const OptionPtr option = optionOf<StyleOptionIconButton>([&](auto& o) {
                o.icon = filledIcon(Qt::red);
                // The state is enabled only, or enabled and focused; hover is left out so only
                // focus varies.
                o.state = focus ? QStyle::State_Enabled | QStyle::State_HasFocus : QStyle::State_Enabled;
            });
            const QImage image = drawnComplex(*style, CC_IconButton, *option);
            // Column 1 lies well outside the centred icon at x 22 to 37, so any colour there other
            // than the canvas colour counts as a focus frame.
            const bool framed = image.pixelColor(1, 15) != canvasColour;
            // A frame is expected only when the button is focused and the level is not Classic.
            EXPECT_EQ(framed, focus && level != Level::Classic) << levelName(level) << " focus " << focus;
            // The icon must still be drawn in the middle whether or not a frame is shown.
            EXPECT_EQ(image.pixel(30, 15), QColor(Qt::red).rgb()) << levelName(level);
        }
    }
}

TEST(OwnComplexControls, DockTitleBarDrawsItsTitleOnlyWhenTitled)
{
    // An unusual text colour, so any pixel of exactly this colour must come from the title.
    const QColor text(1, 2, 3);
    for (const Level level : levels) {
        const OrvelStyle* style = installLevel(level, 1);
        // Only titled == 1 is expected to draw the title; 0 and 2 must leave no pixel of the text
        // colour.
        for (const int titled : {0, 1, 2}) {
            const OptionPtr option = optionOf<StyleOptionDockTitleBar>([&](auto& o) {
                // A 120-pixel width leaves room for the title; the canvas is sized to match.
                o.rect = QRect(0, 0, 120, 30);
                o.palette.setColor(QPalette::WindowText, text);
                o.titleHeight = 24;
                o.titled = titled;
                // Four wide glyphs, so the title leaves text-coloured pixels whenever it is drawn.
                o.title = QStringLiteral("WWWW");
            });
            const QImage image = drawnComplex(*style, CC_DockTitleBar, *option, nullptr, QSize(120, 30));
            EXPECT_EQ(pixelsOf(image, text).isNull(), titled != 1) << levelName(level) << " titled " << titled;
        }
    }
}

// A range slider of 100 × 20 with its range from 30 to 70 and handles of
// width 8 drawn four pixels before the range ends.
OptionPtr rangeSlider(std::function<void(StyleOptionRangeSlider&)> setUp = nullptr)
{
    // The lambda captures setUp by reference. optionOf calls the lambda before it returns, while
    // setUp is still alive, and setUp runs after the defaults so callers can override them.
    return optionOf<StyleOptionRangeSlider>([&](StyleOptionRangeSlider& o) {
        o.rect = QRect(0, 0, 100, 20);
        o.rangeStart = 30;
        o.rangeEnd = 70;
        // Each handle is drawn 4 pixels before its end of the range, so the first handle starts at
        // 30 − 4 = 26.
        o.firstHandleOffset = 4;
        o.secondHandleOffset = 4;
        o.handleWidth = 8;
        o.grooveInset = 2;
        if (setUp)
            setUp(o);
    });
}

// The left edge of the first handle's frame, found in the middle row.
int firstHandleLeft(const QImage& image, const QColor& frame)
{
    // Scans the middle row, y 10 of the 20-pixel height, from the left.
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, 10) == frame)
            return x;
    // Returns −1 when no pixel matches the frame colour exactly.
    return -1;
}

TEST(OwnComplexControls, ClassicRangeSliderMovesItsFirstHandleUnderAModernApplicationStyle)
{
    // A separate classic style that is never installed; only the application level changes between
    // the two passes.
    OrvelStyle classic;
    // Built once, before the loop, so its palette is the application palette that was current at
    // that point.
    const OptionPtr option = rangeSlider();
    // Indexed by int(application). With two elements, this takes Classic and Modern as 0 and 1.
    int left[2] = {};
    for (const Level application : {Level::Classic, Level::Modern}) {
        installLevel(application, 1);
        // The expected frame colour is computed after each install, from SliderFrame and the
        // option's active Mid colour.
        const QColor frame = extendedColor(SliderFrame, option->palette.color(QPalette::Active, QPalette::Mid));
        left[int(application)] =
            firstHandleLeft(drawnComplex(classic, CC_RangeSlider, *option, nullptr, QSize(100, 20)), frame);
    }
    // Under a classic application, the handle starts at rangeStart 30 minus firstHandleOffset 4,
    // which is 26.
    EXPECT_EQ(left[0], 26);
    // Under a modern application, the same classic style places the handle one pixel later, at 27.
    EXPECT_EQ(left[1], 27);
}

struct MiddleRow {
    bool hovered;
    bool pressed;
    // 120 and 130 are lighter() factors applied to the area colour.
    int lighter;  // 100: the area colour itself
};

TEST(OwnComplexControls, RangeSliderMiddleLightensWhileHoveredAndPressed)
{
    // Pressing without hovering keeps the plain colour. Hovering gives factor 120, and hovering
    // while pressed gives 130.
    const MiddleRow rows[] = {{false, false, 100}, {false, true, 100}, {true, false, 120}, {true, true, 130}};
    for (const Level level : {Level::Classic, Level::Modern}) {
        installLevel(level, 1);
        const OrvelStyle* style = installLevel(level, 1);
        for (const MiddleRow& row : rows) {
            const OptionPtr option = rangeSlider([&](auto& o) {
                o.middleHovered = row.hovered;
                o.middlePressed = row.pressed;
                // A transparent middle brush, so the pixel shows the style's middle-area colour
                // lightened by the row's factor.
                o.middleBrush = QBrush(Qt::transparent);
            });
            const QColor area = extendedColor(DualSliderMiddleArea, option->palette.color(QPalette::Dark));
            const QImage image = drawnComplex(*style, CC_RangeSlider, *option, nullptr, QSize(100, 20));
            // x 50 lies midway between 30 and 70, inside the middle area.
            EXPECT_EQ(image.pixel(50, 10), area.lighter(row.lighter).rgb())
                << levelName(level) << " hovered " << row.hovered << " pressed " << row.pressed;
        }
    }
}

TEST(OwnComplexControls, ModernRangeSliderUsesItsOwnBrushes)
{
    const OrvelStyle* style = installLevel(Level::Modern, 1);
    const OptionPtr option = rangeSlider([](auto& o) {
        o.trackBrush = QBrush(QColor(10, 20, 30));
        o.middleBrush = QBrush(QColor(40, 50, 60));
    });
    const QImage image = drawnComplex(*style, CC_RangeSlider, *option, nullptr, QSize(100, 20));
    // (50, 10) lies between the handles, in the middle brush.
    EXPECT_EQ(image.pixel(50, 10), qRgb(40, 50, 60));
    // (90, 10) lies beyond rangeEnd 70, on the track brush.
    EXPECT_EQ(image.pixel(90, 10), qRgb(10, 20, 30));
}

struct GripRow {
    const char* what;
    int widget;  // 0: none, 1: enabled, 2: disabled
    bool optionEnabled;
    int lighter;
};

// The classic handle's fill says whether it is enabled: the widget decides,
// or the option's state without a widget.
TEST(OwnComplexControls, RangeSliderHandleIsEnabledByTheWidgetElseByTheOption)
{
    // An enabled handle is lightened by 120 and a disabled one by 105. When a widget is passed,
    // its enabled state wins over the option's.
    const GripRow rows[] = {
        {"no widget, enabled option", 0, true, 120},
        {"no widget, disabled option", 0, false, 105},
        {"enabled widget, disabled option", 1, false, 120},
        {"disabled widget, enabled option", 2, true, 105},
    };
    const OrvelStyle* style = installLevel(Level::Classic, 1);
    for (const GripRow& row : rows) {
        QWidget widget;
        // The widget is enabled unless the row asks for a disabled one; rows with widget 0 pass no
        // widget at all.
        widget.setEnabled(row.widget != 2);
        const OptionPtr option = rangeSlider([&](auto& o) {
            o.state = row.optionEnabled ? QStyle::State_Enabled : QStyle::State_None;
            // A known grey button colour, so the expected fill can be computed with lighter().
            o.palette.setColor(QPalette::Button, QColor(100, 100, 100));
        });
        // A widget is passed only for rows whose widget value is not 0.
        const QImage image = drawnComplex(*style, CC_RangeSlider, *option, row.widget ? &widget : nullptr,
                                          QSize(100, 20));
        // The first handle spans x 26 to 33 with grip lines at 28, 30 and 32.
        EXPECT_EQ(image.pixel(29, 10), QColor(100, 100, 100).lighter(row.lighter).rgb()) << row.what;
    }
}

}  // namespace
