// Pixel metrics of the three drawing levels: the rows that carry a rule
// (scaling and truncation, odd values, option- and shape-dependent answers,
// unscaled modern values, skins already at the style scale, missing skins).
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/WidgetProperties.h"

#include <QMenu>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <limits>

using namespace Orvel::Style;

namespace {

struct MetricRow {
    const char* what;
    Level level;
    double scale;
    QStyle::PixelMetric metric;
    OptionFactory option;
    WidgetFactory widget;
    int expected;
};

// Widget factory with only the shape property set, for the rows whose answer depends on shape.
WidgetFactory shaped(const char* shape)
{
    return makeWidget({{WidgetProperty::shape, QString::fromLatin1(shape)}});
}

// Sets both the iconSize and shape properties. The shape defaults to an empty string, so the
// property is set but names no shape.
WidgetFactory iconSized(QSize size, const char* shape = "")
{
    return makeWidget({{WidgetProperty::iconSize, size}, {WidgetProperty::shape, QString::fromLatin1(shape)}});
}

// The default 100 × 20 rect is what the space-available rows measure: horizontal with no ticks
// gives 74 at scale 1, and so does a vertical 20 × 100 rect.
OptionFactory slider(Qt::Orientation orientation, QSlider::TickPosition ticks, QRect rect = QRect(0, 0, 100, 20),
                     bool upsideDown = false)
{
    return makeOption<QStyleOptionSlider>([=](QStyleOptionSlider& o) {
        o.orientation = orientation;
        o.tickPosition = ticks;
        o.rect = rect;
        o.upsideDown = upsideDown;
    });
}

// Tab option of a given shape. The text defaults to Tab; an empty text makes the classic
// horizontal space 12 instead of 48 at scale 2.
OptionFactory tab(QTabBar::Shape shape, const char* text = "Tab")
{
    return makeOption<QStyleOptionTab>([=](QStyleOptionTab& o) {
        o.shape = shape;
        o.text = QString::fromLatin1(text);
    });
}

// A plain option carrying only a state, for the layout margin rows. There State_Window gives 11
// and State_None gives 9 at scale 2.
OptionFactory withState(QStyle::State state)
{
    return makeOption<QStyleOption>([=](QStyleOption& o) { o.state = state; });
}

// Progress bar option of the given width and height 10; the modern busy chunk rows expect 7 from
// width 26 and 8 from width 30.
OptionFactory progressBar(int width)
{
    return makeOption<QStyleOptionProgressBar>(
        [=](QStyleOptionProgressBar& o) { o.rect = QRect(0, 0, width, 10); });
}

const auto C = Level::Classic;
const auto M = Level::Modern;
const auto D = Level::DarkShadow;
// Expected when the 2000000000 icon height, scaled by 2, no longer fits in an int: the answer is
// clamped rather than wrapped.
constexpr int intMax = std::numeric_limits<int>::max();

// Examples: classic scroll bar extent at scale 2 is 29, an odd value, and classic slider thickness
// is 11 at 1.5 and 16 at 2. A QMenu widget makes the default frame width 2 instead of 4. The tab
// overlap with no tab option is 6 for classic at 2 but 3 for modern.
const MetricRow metricRows[] = {
    {"scroll bar extent is odd", C, 1.5, QStyle::PM_ScrollBarExtent, {}, shaped("ScrollMidi"), 15},
    {"scroll bar extent odd at 2", C, 2.0, QStyle::PM_ScrollBarExtent, {}, {}, 29},
    {"scroll bar extent mini", C, 1.0, QStyle::PM_ScrollBarExtent, {}, shaped("ScrollMini"), 7},
    {"modern midi extent", M, 1.5, QStyle::PM_ScrollBarExtent, {}, shaped("ScrollMidi"), 13},
    {"modern big extent", M, 1.5, QStyle::PM_ScrollBarExtent, {}, shaped("ScrollBig"), 19},
    {"modern plain extent", M, 1.0, QStyle::PM_ScrollBarExtent, {}, {}, 12},
    {"slider minimum odd", C, 2.0, QStyle::PM_ScrollBarSliderMin, {}, {}, 37},
    {"modern slider minimum odd", M, 2.0, QStyle::PM_ScrollBarSliderMin, {}, {}, 51},
    {"thickness adds the truncated scale", C, 1.5, QStyle::PM_SliderThickness, {}, {}, 11},
    {"thickness at 2", C, 2.0, QStyle::PM_SliderThickness, {}, {}, 16},
    {"modern thickness truncated", M, 1.5, QStyle::PM_SliderThickness, {}, {}, 22},
    {"dark shadow thickness", D, 1.5, QStyle::PM_SliderThickness, {}, {}, 22},
    {"menu frame", C, 2.0, QStyle::PM_DefaultFrameWidth, {}, makeWidget<QMenu>(), 2},
    {"other frame", C, 2.0, QStyle::PM_DefaultFrameWidth, {}, {}, 4},
    {"spin box frame truncated", C, 1.5, QStyle::PM_SpinBoxFrameWidth, {}, {}, 1},
    {"modern spin box frame unscaled", M, 2.0, QStyle::PM_SpinBoxFrameWidth, {}, {}, 2},
    {"ticks above", C, 1.5, QStyle::PM_SliderTickmarkOffset, slider(Qt::Horizontal, QSlider::TicksAbove), {}, 18},
    {"no ticks", C, 1.5, QStyle::PM_SliderTickmarkOffset, slider(Qt::Horizontal, QSlider::NoTicks), {}, 0},
    {"tick offset without slider option",
     C,
     1.5,
     QStyle::PM_SliderTickmarkOffset,
     makeOption<QStyleOption>(),
     {},
     0},
    {"modern ticks",
     M,
     2.0,
     QStyle::PM_SliderTickmarkOffset,
     slider(Qt::Horizontal, QSlider::TicksBothSides),
     {},
     0},
    {"space horizontal", C, 1.0, QStyle::PM_SliderSpaceAvailable, slider(Qt::Horizontal, QSlider::NoTicks), {}, 74},
    {"space vertical",
     C,
     1.0,
     QStyle::PM_SliderSpaceAvailable,
     slider(Qt::Vertical, QSlider::NoTicks, QRect(0, 0, 20, 100)),
     {},
     74},
    {"modern space uses its slider length",
     M,
     2.0,
     QStyle::PM_SliderSpaceAvailable,
     slider(Qt::Horizontal, QSlider::NoTicks),
     {},
     74},
    {"space without slider option", C, 1.0, QStyle::PM_SliderSpaceAvailable, makeOption<QStyleOption>(), {}, 0},
    {"rounded overlap", C, 2.0, QStyle::PM_TabBarTabOverlap, tab(QTabBar::RoundedNorth), {}, 4},
    {"triangular overlap", C, 2.0, QStyle::PM_TabBarTabOverlap, tab(QTabBar::TriangularSouth), {}, 2},
    {"overlap without tab", C, 2.0, QStyle::PM_TabBarTabOverlap, {}, {}, 6},
    {"modern overlap unscaled", M, 2.0, QStyle::PM_TabBarTabOverlap, tab(QTabBar::RoundedNorth), {}, 2},
    {"modern overlap without tab", M, 2.0, QStyle::PM_TabBarTabOverlap, {}, {}, 3},
    {"tab without text", C, 2.0, QStyle::PM_TabBarTabHSpace, tab(QTabBar::RoundedNorth, ""), {}, 12},
    {"tab with text", C, 2.0, QStyle::PM_TabBarTabHSpace, tab(QTabBar::RoundedNorth), {}, 48},
    {"hspace without tab", C, 2.0, QStyle::PM_TabBarTabHSpace, {}, {}, 48},
    {"modern hspace", M, 2.0, QStyle::PM_TabBarTabHSpace, tab(QTabBar::RoundedNorth, ""), {}, 24},
    {"triangular vspace", C, 1.5, QStyle::PM_TabBarTabVSpace, tab(QTabBar::TriangularNorth), {}, 10},
    {"modern vspace without tab", M, 2.0, QStyle::PM_TabBarTabVSpace, {}, {}, -1},
    {"modern rounded vspace scaled", M, 2.0, QStyle::PM_TabBarTabVSpace, tab(QTabBar::RoundedWest), {}, 24},
    {"splitter", C, 2.0, QStyle::PM_SplitterWidth, {}, {}, 2},
    {"modern splitter", M, 2.0, QStyle::PM_SplitterWidth, {}, {}, 1},
    {"dark shadow splitter", D, 2.0, QStyle::PM_SplitterWidth, {}, {}, 0},
    {"title bar without font", C, 2.0, QStyle::PM_TitleBarHeight, {}, {}, 60},
    {"modern title bar unscaled", M, 2.0, QStyle::PM_TitleBarHeight, {}, {}, 30},
    {"menu bar spacing inherited", M, 2.0, QStyle::PM_MenuBarItemSpacing, {}, {}, 6},
    {"dark shadow menu bar spacing", D, 2.0, QStyle::PM_MenuBarItemSpacing, {}, {}, 8},
    {"check box skin", C, 1.0, QStyle::PM_IndicatorWidth, {}, {}, 14},
    {"check box skin already scaled", C, 1.5, QStyle::PM_IndicatorHeight, {}, {}, 21},
    {"radio skin", M, 2.0, QStyle::PM_ExclusiveIndicatorWidth, {}, {}, 28},
    {"tab shift from Qt", C, 2.0, QStyle::PM_TabBarTabShiftHorizontal, {}, {}, 0},
    {"modern tab shift", M, 2.0, QStyle::PM_TabBarTabShiftHorizontal, {}, {}, 12},
    {"dark shadow tab shift", D, 2.0, QStyle::PM_TabBarTabShiftHorizontal, {}, {}, 11},
    {"top bar has no tool bar frame", C, 2.0, QStyle::PM_ToolBarFrameWidth, {}, shaped("TopBar"), 0},
    {"tool bar frame", C, 2.0, QStyle::PM_ToolBarFrameWidth, {}, shaped("ToolBar"), 4},
    {"tool bar frame without widget", C, 2.0, QStyle::PM_ToolBarFrameWidth, {}, {}, 4},
    {"modern tool bar frame", M, 2.0, QStyle::PM_ToolBarFrameWidth, {}, {}, 1},
    {"modern top bar", M, 2.0, QStyle::PM_ToolBarFrameWidth, {}, shaped("TopBar"), 0},
    {"icon size from property", C, 2.0, QStyle::PM_SmallIconSize, {}, iconSized(QSize(20, 24)), 48},
    {"huge icon size is clamped", C, 2.0, QStyle::PM_SmallIconSize, {}, iconSized(QSize(10, 2000000000)), intMax},
    {"invalid icon size uses the shape",
     C,
     1.5,
     QStyle::PM_SmallIconSize,
     {},
     iconSized(QSize(0, 5), "ToolButton"),
     43},
    {"other shape", C, 1.5, QStyle::PM_SmallIconSize, {}, shaped("AboutButton"), 31},
    {"no shape", C, 1.5, QStyle::PM_SmallIconSize, {}, makeWidget(), 24},
    {"no widget", C, 1.5, QStyle::PM_SmallIconSize, {}, {}, 24},
    {"label spacing from Qt", C, 1.0, QStyle::PM_CheckBoxLabelSpacing, {}, {}, 6},
    {"modern label spacing", M, 2.0, QStyle::PM_CheckBoxLabelSpacing, {}, {}, 8},
    {"dark shadow label spacing", D, 2.0, QStyle::PM_CheckBoxLabelSpacing, {}, {}, 7},
    {"size grip", C, 1.0, QStyle::PM_SizeGripSize, {}, {}, 16},
    {"size grip skin is scaled twice", C, 2.0, QStyle::PM_SizeGripSize, {}, {}, 74},
    {"modern size grip unscaled", M, 2.0, QStyle::PM_SizeGripSize, {}, {}, 37},
    {"window margin by state", C, 2.0, QStyle::PM_LayoutLeftMargin, withState(QStyle::State_Window), {}, 11},
    {"margin by state", C, 2.0, QStyle::PM_LayoutTopMargin, withState(QStyle::State_None), makeWidget(), 9},
    {"window margin by widget", C, 2.0, QStyle::PM_LayoutRightMargin, {}, makeWidget(), 11},
    {"child margin by widget", C, 2.0, QStyle::PM_LayoutBottomMargin, {}, makeWidget({}, true), 9},
    {"margin without either", C, 2.0, QStyle::PM_LayoutBottomMargin, {}, {}, 9},
    {"dark shadow separator", D, 2.0, QStyle::PM_ToolBarSeparatorExtent, {}, {}, 0},
    {"modern separator", M, 2.0, QStyle::PM_ToolBarSeparatorExtent, {}, {}, 3},
    {"header margin", C, 2.0, QStyle::PM_HeaderMargin, {}, {}, 6},
};

// Installs each row's level and scale, then compares the style's metric for the row's option and
// widget target with the fixed expectation.
TEST(PixelMetrics, TableOverTheThreeLevels)
{
    for (const MetricRow& row : metricRows) {
        SCOPED_TRACE(std::string(levelName(row.level)) + " " + row.what);
        OrvelStyle* style = installLevel(row.level, row.scale);
        const OptionPtr option = optionFrom(row.option);
        // A null widget pointer goes to targetOf when the row has no factory.
        const auto widget = row.widget ? row.widget() : nullptr;
        EXPECT_EQ(style->pixelMetric(row.metric, option.get(), targetOf(widget.get())), row.expected);
    }
}

// A size-grip skin of the given height stands in for the style's own.
void fakeSizeGripSkin(const OrvelStyle& style, int height)
{
    // Null for height 0, otherwise a gray pixmap 12 pixels wide.
    QPixmap skin;
    if (height > 0) {
        skin = QPixmap(12, height);
        skin.fill(Qt::gray);
    }
    // Keyed by the style's resource path plus the status bar resize icon's file name, the same key
    // the content size test uses.
    QPixmapCache::insert(style.resourcePath() + QLatin1String("skin/statusbar-resizeico.png"), skin);
}

TEST(PixelMetrics, SizeGripOfMissingOrShortSkinsIsNeverNegative)
{
    struct Row {
        Level level;
        int height;
        int expected;  // -1: Qt's value
    };
    // At scale 2, classic gives 0 below 4 pixels, Qt's value at exactly 4 and the skin height
    // itself at 10. Modern gives 0 up to 4 and 5 for a 10-pixel skin.
    const Row rows[] = {
        {C, 0, 0}, {C, 3, 0}, {C, 4, -1}, {C, 10, 10}, {M, 0, 0}, {M, 4, 0}, {M, 10, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(levelName(row.level)) + " height " + std::to_string(row.height));
        OrvelStyle* style = installLevel(row.level, 2.0);
        fakeSizeGripSkin(*style, row.height);
        // Qt's value comes from QCommonStyle by a qualified call, bypassing the override.
        const int expected = row.expected >= 0 ? row.expected
                                               : style->QCommonStyle::pixelMetric(QStyle::PM_SizeGripSize);
        EXPECT_EQ(style->pixelMetric(QStyle::PM_SizeGripSize), expected);
    }
}

// Custom metrics asked for through customMetric(n), one row per case that carries a rule: option
// type, slider direction, progress bar width or level. For example, +4 gives 2 for an upside-down
// slider but 0 for an upright one, and +7 gives 2 for an upright one.
const MetricRow customRows[] = {
    {"+1", C, 2.0, customMetric(1), {}, {}, 40},
    {"modern +1", M, 2.0, customMetric(1), {}, {}, 20},
    {"dark shadow +1", D, 2.0, customMetric(1), {}, {}, 22},
    {"upside-down slider", C, 2.0, customMetric(4), slider(Qt::Horizontal, QSlider::NoTicks, {}, true), {}, 2},
    {"upright slider", C, 2.0, customMetric(4), slider(Qt::Horizontal, QSlider::NoTicks), {}, 0},
    {"upright slider +7", C, 2.0, customMetric(7), slider(Qt::Horizontal, QSlider::NoTicks), {}, 2},
    {"other complex option counts as upright", C, 2.0, customMetric(5), makeOption<QStyleOptionComboBox>(), {}, 2},
    {"other complex option +6", C, 2.0, customMetric(6), makeOption<QStyleOptionComboBox>(), {}, 0},
    {"modern slider margin", M, 2.0, customMetric(5), slider(Qt::Horizontal, QSlider::NoTicks), {}, 0},
    {"scaled twice", C, 2.0, customMetric(22), {}, {}, 284},
    {"modern +22", M, 2.0, customMetric(22), {}, {}, 70},
    {"modern +19 scaled", M, 1.5, customMetric(19), {}, {}, 60},
    {"dark shadow +19 inherited", D, 2.0, customMetric(19), {}, {}, 80},
    {"busy chunk halves round up", M, 1.0, customMetric(27), progressBar(26), {}, 7},
    {"busy chunk quarter", M, 1.0, customMetric(27), progressBar(30), {}, 8},
    {"busy chunk without progress option", M, 2.0, customMetric(27), {}, {}, 82},
    {"classic busy chunk", C, 1.5, customMetric(27), progressBar(30), {}, 123},
    {"spin box width", C, 1.5, customMetric(24), {}, {}, 81},
    {"modern spin box width", M, 1.5, customMetric(24), {}, {}, 62},
    {"dark shadow spin box width", D, 1.5, customMetric(24), {}, {}, 80},
    {"dark shadow +11", D, 1.0, customMetric(11), {}, {}, 0},
    {"modern +11", M, 2.0, customMetric(11), {}, {}, 1},
    {"track", M, 2.0, customMetric(28), {}, {}, 5},
    {"classic track", C, 2.0, customMetric(28), {}, {}, 0},
};

// Works like the metric table, but every row passes a null widget, so only the option, level and
// scale change the answer.
TEST(PixelMetrics, CustomMetricsOverTheThreeLevels)
{
    for (const MetricRow& row : customRows) {
        SCOPED_TRACE(std::string(levelName(row.level)) + " " + row.what);
        OrvelStyle* style = installLevel(row.level, row.scale);
        const OptionPtr option = optionFrom(row.option);
        EXPECT_EQ(style->pixelMetric(row.metric, option.get(), nullptr), row.expected);
    }
}

// The custom metrics that carry no rule, asked for by number as a widget
// asks for them: each level answers its row of the table, at scale 1.5.
TEST(PixelMetrics, CustomMetricsWithoutARuleAnswerTheirRow)
{
    // The expected answer per level for custom metric n, all at scale 1.5.
    struct Row {
        int n;
        int classic;
        int modern;
        int darkShadow;
    };
    const Row rows[] = {
        {1, 30, 20, 22},   {2, 0, 2, 0},        {3, 0, 2, 0},      {8, 3, 1, 1},      {9, 1, 1, 1},
        {10, 3, 1, 1},     {11, 1, 1, 0},       {12, 97, 65, 65},  {13, 97, 65, 65},  {14, 52, 35, 35},
        {15, 54, 36, 36},  {16, 199, 233, 233}, {17, 18, 14, 14},  {18, 24, 22, 22},  {19, 75, 60, 60},
        {20, 106, 64, 64}, {21, 96, 64, 64},    {22, 159, 70, 70}, {23, 144, 70, 70}, {25, 33, 23, 23},
        {26, 30, 20, 20},
    };
    // One style per level is installed and then asked every row, unlike the tables above, which
    // install per row.
    for (const Level level : {C, M, D}) {
        OrvelStyle* style = installLevel(level, 1.5);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(levelName(level)) + " +" + std::to_string(row.n));
            // Picks the expected column for the level under test.
            const int expected = level == C ? row.classic : level == M ? row.modern : row.darkShadow;
            EXPECT_EQ(style->pixelMetric(customMetric(row.n)), expected);
        }
    }
}

}  // namespace
