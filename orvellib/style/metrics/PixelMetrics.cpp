/*
 * Supplies pixel metrics for three stacked style levels: classic OrvelStyle, ModernStyle and
 * ModernDarkShadow. Each level's function answers only the metrics it changes and returns no value
 * for the rest. Each class's pixelMetric then falls back to its parent: dark shadow to modern,
 * modern to classic, and classic to QCommonStyle. Metrics above PM_CustomBase go to per-level
 * custom functions, which read the Metrics tables or, for dark shadow, a list of overrides. Most
 * values are Metrics constants passed through Scaled::trunc with the context's scale; some come
 * from skin pixmap sizes, font line spacing, or the option's type, shape and state.
 */
#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/OrvelStyle.h"

#include "orvellib/style/metrics/MetricRules.h"
#include "orvellib/style/metrics/MetricValues.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/WidgetProperties.h"

#include <QMenu>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace Orvel::Style {
namespace {

namespace C = Metrics::Classic;
namespace M = Metrics::Modern;
namespace D = Metrics::DarkShadow;

// True only for the four Rounded shapes; every other shape, triangular ones included, picks the
// triangular overlap and spacing values.
bool isRoundedTab(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedNorth || shape == QTabBar::RoundedSouth || shape == QTabBar::RoundedWest
        || shape == QTabBar::RoundedEast;
}

// Loads the named skin on every call and returns its unscaled pixel height, or 0 when
// loadSkinPixmap reports failure; skinWidth below does the same for width.
int skinHeight(const DrawContext& c, const char* name)
{
    QPixmap skin;
    return c.style->loadSkinPixmap(name, skin) ? skin.height() : 0;
}

int skinWidth(const DrawContext& c, const char* name)
{
    QPixmap skin;
    return c.style->loadSkinPixmap(name, skin) ? skin.width() : 0;
}

// Skin paths handed to loadSkinPixmap; the check box and radio button indicator sizes are taken
// straight from these pixmaps' dimensions, unscaled.
constexpr char sizeGripSkin[] = "skin/statusbar-resizeico.png";
constexpr char checkBoxSkin[] = "skin/checkbox-normal.svg";
constexpr char radioButtonSkin[] = "skin/radiobutton-normal.svg";

// Prefers the widget's font, then the option's, so a widget-less query still follows the option's
// font; with neither it returns C::TitleBarHeight, which the callers' max() leaves as is.
int titleBarLineSpacing(const DrawContext& c)
{
    if (c.widget)
        return c.widget->fontMetrics().lineSpacing();
    if (c.option)
        return c.option->fontMetrics.lineSpacing();
    return C::TitleBarHeight;
}

// When an option is given, its State_Window flag alone decides, even if the widget is a window;
// the widget is only asked when the option is null.
int layoutMargin(const DrawContext& c)
{
    const bool window = c.option ? c.option->state.testFlag(QStyle::State_Window)
                                 : (c.widget && c.widget->isWindow());
    return window ? C::LayoutMarginWindow : C::LayoutMargin;
}

// An iconSize property wins only when both sides are at least 1, and then only its height counts:
// a property of 24x16 yields the scaled 16. A 0x0 or invalid size falls through to the shape-based
// defaults.
int smallIconSize(const DrawContext& c)
{
    if (!c.widget)
        return Scaled::trunc(C::SmallIconSize, c.scale);
    const QSize size = c.widget->property(WidgetProperty::iconSize).toSize();
    if (size.width() >= 1 && size.height() >= 1)
        return Scaled::trunc(size.height(), c.scale);
    const QString shape = c.shape();
    if (shape.isEmpty())
        return Scaled::trunc(C::SmallIconSize, c.scale);
    if (shape == QLatin1String(Shape::ToolType) || shape == QLatin1String(Shape::ToolButton))
        return Scaled::trunc(C::SmallIconSizeTool, c.scale);
    return Scaled::trunc(C::SmallIconSizeShaped, c.scale);
}

// The crop is the size grip skin's height less C::SizeGripCrop. A crop of exactly -1 returns no
// value, so the common style answers; any other negative result is clamped to 0 after scaling.
std::optional<int> classicSizeGrip(const DrawContext& c)
{
    const int crop = skinHeight(c, sizeGripSkin) - C::SizeGripCrop;
    if (crop == -1)
        return std::nullopt;
    return std::max(0, Scaled::trunc(crop, c.scale));
}

std::optional<int> classicTabMetric(QStyle::PixelMetric metric, const DrawContext& c)
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(c.option);
    auto s = [&c](int v) { return Scaled::trunc(v, c.scale); };
    switch (metric) {
    // Only tab options of version 3 or later choose the overlap by shape; older tab options and
    // non-tab options get C::TabOverlap.
    case QStyle::PM_TabBarTabOverlap:
        if (tab && tab->version >= 3)
            return s(isRoundedTab(tab->shape) ? C::TabOverlapRounded : C::TabOverlapTriangular);
        return s(C::TabOverlap);
    case QStyle::PM_TabBarTabHSpace:
        // A tab option with empty text takes TabHSpaceNoText; when there is no tab option at all,
        // the regular TabHSpace applies.
        return s(tab && tab->text.isEmpty() ? C::TabHSpaceNoText : C::TabHSpace);
    case QStyle::PM_TabBarTabVSpace:
        if (tab)
            return s(isRoundedTab(tab->shape) ? C::TabVSpaceRounded : C::TabVSpaceTriangular);
        return s(C::TabVSpace);
    default:
        return std::nullopt;
    }
}

std::optional<int> classicSliderMetric(QStyle::PixelMetric metric, const DrawContext& c)
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(c.option);
    switch (metric) {
    case QStyle::PM_SliderThickness:
        // Reads the control thickness through the style's virtual pixelMetric, so a derived
        // style's override of PM_SliderControlThickness changes this sum too; twice c.k() is added
        // unscaled.
        return c.style->pixelMetric(QStyle::PM_SliderControlThickness, c.option, c.widget) + 2 * c.k();
    case QStyle::PM_SliderControlThickness:
        return Scaled::trunc(C::SliderControlThickness, c.scale);
    case QStyle::PM_SliderLength:
        return Scaled::trunc(C::SliderLength, c.scale);
    case QStyle::PM_SliderTickmarkOffset:
        // Nonzero only for a slider option whose tickPosition is not NoTicks; a missing slider
        // option counts as having no ticks.
        return slider && slider->tickPosition != QSlider::NoTicks ? Scaled::trunc(C::SliderTickmarkOffset, c.scale)
                                                                  : 0;
    case QStyle::PM_SliderSpaceAvailable: {
        if (!slider)
            return 0;
        // Length along the groove minus the handle length. For example, a horizontal slider 200
        // wide with a handle length of 20 leaves 180.
        const int length = slider->orientation == Qt::Horizontal ? slider->rect.width() : slider->rect.height();
        return length - c.style->pixelMetric(QStyle::PM_SliderLength, c.option, c.widget);
    }
    default:
        return std::nullopt;
    }
}

std::optional<int> classicScrollBarExtent(const DrawContext& c)
{
    const QString shape = c.shape();
    int base = C::ScrollBarExtent;
    if (shape == QLatin1String(Shape::ScrollMini))
        base = C::ScrollBarExtentMini;
    else if (shape == QLatin1String(Shape::ScrollMidi))
        base = C::ScrollBarExtentMidi;
    // Scaled::odd is applied after scaling, so it acts on the scaled pixel count rather than on
    // the base constant.
    return Scaled::odd(Scaled::trunc(base, c.scale));
}

int modernScrollBarExtent(const DrawContext& c)
{
    const QString shape = c.shape();
    int base = M::ScrollBarExtent;
    // Mini and Midi share one small extent. M::ScrollBarExtentExtra is added after scaling, so it
    // stays the same at every scale.
    if (shape == QLatin1String(Shape::ScrollMini) || shape == QLatin1String(Shape::ScrollMidi))
        base = M::ScrollBarExtentSmall;
    else if (shape == QLatin1String(Shape::ScrollBig))
        base = M::ScrollBarExtentBig;
    return Scaled::trunc(base, c.scale) + M::ScrollBarExtentExtra;
}

// The slider-direction margins +4 … +7 of a complex option: +4 and +6 are
// set for an upside-down slider, +5 and +7 for an upright one. Complex
// options other than sliders count as upright.
std::optional<int> classicSliderDirectionMetric(QStyle::PixelMetric metric, const DrawContext& c)
{
    if (!qstyleoption_cast<const QStyleOptionComplex*>(c.option))
        return std::nullopt;
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(c.option);
    const bool upsideDown = slider && slider->upsideDown;
    const bool wantsUpsideDown = metric == PM_SliderUpsideDownMargin1 || metric == PM_SliderUpsideDownMargin2;
    // Example: an upright slider asking for PM_SliderUprightMargin1 compares false with false and
    // gets the scaled 1, while asking for PM_SliderUpsideDownMargin1 gives 0.
    return upsideDown == wantsUpsideDown ? Scaled::trunc(1, c.scale) : 0;
}

// Entries flagged scaled follow the context scale; the others are returned as stored pixels.
int tableMetric(const Metrics::CustomMetricValue& entry, double scale)
{
    return entry.scaled ? Scaled::trunc(entry.value, scale) : entry.value;
}

}  // namespace

std::optional<int> classicPixelMetric(QStyle::PixelMetric metric, const DrawContext& c)
{
    auto s = [&c](int v) { return Scaled::trunc(v, c.scale); };
    // The test is strictly greater, so PM_CustomBase itself reaches the switch and ends in the
    // default no-value case.
    if (metric > QStyle::PM_CustomBase)
        return classicCustomMetric(metric, c);
    switch (metric) {
    case QStyle::PM_ButtonMargin:
        return s(C::ButtonMargin);
    case QStyle::PM_ButtonDefaultIndicator:
    case QStyle::PM_ButtonShiftHorizontal:
    case QStyle::PM_ButtonShiftVertical:
        return 0;
    case QStyle::PM_MenuButtonIndicator:
        return s(C::MenuButtonIndicator);
    case QStyle::PM_DefaultFrameWidth:
        // Menus get their own frame width; qobject_cast yields null for a null or non-menu widget,
        // which selects the default width.
        return s(qobject_cast<const QMenu*>(c.widget) ? C::MenuFrameWidth : C::DefaultFrameWidth);
    case QStyle::PM_SpinBoxFrameWidth:
        return s(C::SpinBoxFrameWidth);
    case QStyle::PM_MaximumDragDistance:
        // Several classic values are returned without s(), among them this one, the dock frame
        // width, tab base overlap, menu margins, tab vertical shift and layout spacing, so they
        // stay fixed at any scale.
        return C::MaximumDragDistance;
    case QStyle::PM_ScrollBarExtent:
        return classicScrollBarExtent(c);
    case QStyle::PM_ScrollBarSliderMin:
        return Scaled::odd(s(C::ScrollBarSliderMin));
    case QStyle::PM_SliderThickness:
    case QStyle::PM_SliderControlThickness:
    case QStyle::PM_SliderLength:
    case QStyle::PM_SliderTickmarkOffset:
    case QStyle::PM_SliderSpaceAvailable:
        return classicSliderMetric(metric, c);
    case QStyle::PM_DockWidgetSeparatorExtent:
        return s(C::DockWidgetSeparatorExtent);
    case QStyle::PM_DockWidgetHandleExtent:
        return s(C::DockWidgetHandleExtent);
    case QStyle::PM_DockWidgetFrameWidth:
        return C::DockWidgetFrameWidth;
    case QStyle::PM_TabBarTabOverlap:
    case QStyle::PM_TabBarTabHSpace:
    case QStyle::PM_TabBarTabVSpace:
        return classicTabMetric(metric, c);
    case QStyle::PM_TabBarBaseOverlap:
        return C::TabBarBaseOverlap;
    case QStyle::PM_ProgressBarChunkWidth:
    case QStyle::PM_MenuPanelWidth:
    case QStyle::PM_MenuBarVMargin:
        return s(C::ProgressBarChunkWidth);
    case QStyle::PM_SplitterWidth:
        return s(C::SplitterWidth);
    case QStyle::PM_TitleBarHeight:
        // Scales the larger of the font line spacing and C::TitleBarHeight, so a tall font raises
        // the title bar but never drops it below the constant.
        return s(std::max(titleBarLineSpacing(c), C::TitleBarHeight));
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
    case QStyle::PM_MenuBarHMargin:
        return C::MenuMargin;
    case QStyle::PM_MenuBarPanelWidth:
        return s(C::MenuBarPanelWidth);
    case QStyle::PM_MenuBarItemSpacing:
        return s(C::MenuBarItemSpacing);
    case QStyle::PM_IndicatorWidth:
        return skinWidth(c, checkBoxSkin);
    case QStyle::PM_IndicatorHeight:
        return skinHeight(c, checkBoxSkin);
    case QStyle::PM_ExclusiveIndicatorWidth:
        return skinWidth(c, radioButtonSkin);
    case QStyle::PM_ExclusiveIndicatorHeight:
        return skinHeight(c, radioButtonSkin);
    case QStyle::PM_MdiSubWindowFrameWidth:
        return s(C::MdiSubWindowFrameWidth);
    case QStyle::PM_HeaderMargin:
        return s(C::HeaderMargin);
    case QStyle::PM_TabBarTabShiftVertical:
        return C::TabShiftVertical;
    case QStyle::PM_TabBarScrollButtonWidth:
        return s(C::TabBarScrollButtonWidth);
    case QStyle::PM_ToolBarFrameWidth:
        // A toolbar whose shape is TopBar reports no frame.
        return c.shape() == QLatin1String(Shape::TopBar) ? 0 : s(C::ToolBarFrameWidth);
    case QStyle::PM_ToolBarHandleExtent:
        return s(C::ToolBarHandleExtent);
    case QStyle::PM_ToolBarItemSpacing:
        return s(C::ToolBarItemSpacing);
    case QStyle::PM_ToolBarItemMargin:
        return C::ToolBarItemMargin;
    case QStyle::PM_ToolBarSeparatorExtent:
        return s(C::ToolBarSeparatorExtent);
    case QStyle::PM_ToolBarExtensionExtent:
        return s(C::ToolBarExtensionExtent);
    case QStyle::PM_ToolBarIconSize:
        return s(C::ToolBarIconSize);
    case QStyle::PM_SmallIconSize:
        return smallIconSize(c);
    case QStyle::PM_TabBarIconSize:
        return s(C::TabBarIconSize);
    case QStyle::PM_SizeGripSize:
        // This may return no value, which hands the size grip to QCommonStyle; see
        // classicSizeGrip.
        return classicSizeGrip(c);
    case QStyle::PM_DockWidgetTitleMargin:
        return C::DockWidgetTitleMargin;
    case QStyle::PM_MessageBoxIconSize:
        return s(C::MessageBoxIconSize);
    case QStyle::PM_LayoutLeftMargin:
    case QStyle::PM_LayoutTopMargin:
    case QStyle::PM_LayoutRightMargin:
    case QStyle::PM_LayoutBottomMargin:
        return layoutMargin(c);
    case QStyle::PM_LayoutHorizontalSpacing:
    case QStyle::PM_LayoutVerticalSpacing:
        return C::LayoutSpacing;
    default:
        return std::nullopt;
    }
}

std::optional<int> modernPixelMetric(QStyle::PixelMetric metric, const DrawContext& c)
{
    auto s = [&c](int v) { return Scaled::trunc(v, c.scale); };
    // Custom metrics are handled before the tab cast, so modernCustomMetric sees them whether or
    // not the option is a tab.
    if (metric > QStyle::PM_CustomBase)
        return modernCustomMetric(metric, c);
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(c.option);
    switch (metric) {
    case QStyle::PM_SpinBoxFrameWidth:
        return M::SpinBoxFrameWidth;
    case QStyle::PM_ScrollBarExtent:
        return modernScrollBarExtent(c);
    case QStyle::PM_ScrollBarSliderMin:
        return Scaled::odd(s(M::ScrollBarSliderMin));
    case QStyle::PM_SliderThickness:
        return s(M::SliderThickness);
    case QStyle::PM_SliderControlThickness:
        return s(M::SliderControlThickness);
    case QStyle::PM_SliderLength:
        return s(M::SliderLength);
    case QStyle::PM_SliderTickmarkOffset:
        return M::SliderTickmarkOffset;
    case QStyle::PM_DockWidgetSeparatorExtent:
        return M::DockWidgetSeparatorExtent;
    case QStyle::PM_DockWidgetHandleExtent:
        return M::DockWidgetHandleExtent;
    case QStyle::PM_TabBarTabOverlap:
        if (tab && tab->version >= 3)
            return isRoundedTab(tab->shape) ? M::TabOverlapRounded : M::TabOverlapTriangular;
        return M::TabOverlap;
    case QStyle::PM_TabBarTabHSpace:
        return M::TabHSpace;
    case QStyle::PM_TabBarTabVSpace:
        if (tab)
            return s(isRoundedTab(tab->shape) ? M::TabVSpaceRounded : M::TabVSpaceTriangular);
        return M::TabVSpace;
    case QStyle::PM_SplitterWidth:
        return M::SplitterWidth;
    case QStyle::PM_TitleBarHeight:
        // Unlike the classic level, this maximum is not scaled.
        return std::max(titleBarLineSpacing(c), C::TitleBarHeight);
    case QStyle::PM_HeaderMargin:
        return M::HeaderMargin;
    case QStyle::PM_TabBarTabShiftHorizontal:
        return M::TabShiftHorizontal;
    case QStyle::PM_ToolBarFrameWidth:
        return c.shape() == QLatin1String(Shape::TopBar) ? 0 : M::ToolBarFrameWidth;
    case QStyle::PM_ToolBarHandleExtent:
        return M::ToolBarHandleExtent;
    case QStyle::PM_ToolBarItemSpacing:
        return M::ToolBarItemSpacing;
    case QStyle::PM_ToolBarSeparatorExtent:
        return M::ToolBarSeparatorExtent;
    case QStyle::PM_ToolBarExtensionExtent:
        return M::ToolBarExtensionExtent;
    case QStyle::PM_ToolBarIconSize:
        return M::ToolBarIconSize;
    case QStyle::PM_CheckBoxLabelSpacing:
        return M::CheckBoxLabelSpacing;
    case QStyle::PM_TabBarIconSize:
        return M::TabBarIconSize;
    case QStyle::PM_SizeGripSize:
        // Unlike classicSizeGrip, this always yields a value: a negative difference becomes 0
        // instead of deferring, and the result is unscaled.
        return std::max(0, skinHeight(c, sizeGripSkin) - C::SizeGripCrop);
    default:
        return std::nullopt;
    }
}

// Overrides only a handful of modern metrics. Of these, only PM_SliderThickness is scaled, and the
// vertical tab shift is forced to 0.
std::optional<int> darkShadowPixelMetric(QStyle::PixelMetric metric, const DrawContext& c)
{
    if (metric > QStyle::PM_CustomBase)
        return darkShadowCustomMetric(metric, c);
    switch (metric) {
    case QStyle::PM_SliderThickness:
        return Scaled::trunc(D::SliderThickness, c.scale);
    case QStyle::PM_SplitterWidth:
        return D::SplitterWidth;
    case QStyle::PM_MenuBarItemSpacing:
        return D::MenuBarItemSpacing;
    case QStyle::PM_TabBarTabShiftHorizontal:
        return D::TabShiftHorizontal;
    case QStyle::PM_TabBarTabShiftVertical:
        return 0;
    case QStyle::PM_ToolBarItemSpacing:
        return D::ToolBarItemSpacing;
    case QStyle::PM_ToolBarSeparatorExtent:
        return D::ToolBarSeparatorExtent;
    case QStyle::PM_CheckBoxLabelSpacing:
        return D::CheckBoxLabelSpacing;
    default:
        return std::nullopt;
    }
}

std::optional<int> classicCustomMetric(QStyle::PixelMetric metric, const DrawContext& c)
{
    const int n = customMetricIndex(metric);
    // An index outside 1 to customMetricCount returns no value, so the request falls through to
    // the parent level and finally to QCommonStyle.
    if (n < 1 || n > customMetricCount)
        return std::nullopt;
    switch (n) {
    // The four slider margins depend on the option's slider direction rather than on a table
    // entry.
    case customMetricIndex(PM_SliderUpsideDownMargin1):
    case customMetricIndex(PM_SliderUprightMargin1):
    case customMetricIndex(PM_SliderUpsideDownMargin2):
    case customMetricIndex(PM_SliderUprightMargin2):
        return classicSliderDirectionMetric(metric, c);
    // The style's own +20 and +21, which are scaled already, at its scale once more.
    case customMetricIndex(PM_C71ss_M70):
        // The inner request passes through the style's virtual pixelMetric, so every level's
        // override of that metric applies before the extra scaling.
        return Scaled::trunc(c.style->pixelMetric(PM_C71s_M64, c.option, c.widget), c.scale);
    case customMetricIndex(PM_C64ss_M70):
        return Scaled::trunc(c.style->pixelMetric(PM_C64s_M64, c.option, c.widget), c.scale);
    default:
        // Every other index reads classicCustom at n, so the table needs an entry at each index
        // from 1 to customMetricCount.
        return tableMetric(Metrics::classicCustom[n], c.scale);
    }
}

std::optional<int> modernCustomMetric(QStyle::PixelMetric metric, const DrawContext& c)
{
    const int n = customMetricIndex(metric);
    if (n < 1 || n > customMetricCount)
        return std::nullopt;
    // With a progress bar option from optionCast, the chunk width is the bar's rect width divided
    // by M::ProgressBarChunkDivisor and rounded by Scaled::roundAway, without c.scale. Otherwise
    // it is the table's raw value, also unscaled.
    if (metric == PM_BusyChunkWidth) {
        const auto* bar = optionCast<QStyleOptionProgressBar>(c.option, 2);
        return bar ? Scaled::roundAway(bar->rect.width() / double(M::ProgressBarChunkDivisor))
                   : Metrics::modernCustom[n].value;
    }
    return tableMetric(Metrics::modernCustom[n], c.scale);
}

std::optional<int> darkShadowCustomMetric(QStyle::PixelMetric metric, const DrawContext&)
{
    // A linear scan in which the first matching entry wins. An unlisted metric returns no value,
    // so ModernDarkShadow defers to ModernStyle.
    for (const Metrics::CustomMetricOverride& entry : Metrics::darkShadowCustom) {
        if (entry.metric == metric)
            return entry.value;
    }
    return std::nullopt;
}

int OrvelStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Any returned value, 0 included, ends the search; only an empty result reaches QCommonStyle.
    if (const auto value = classicPixelMetric(metric, DrawContext(this, option, nullptr, widget)))
        return *value;
    return QCommonStyle::pixelMetric(metric, option, widget);
}

int ModernStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Unanswered metrics go to OrvelStyle::pixelMetric, so the modern level inherits every classic
    // value it does not override.
    if (const auto value = modernPixelMetric(metric, DrawContext(this, option, nullptr, widget)))
        return *value;
    return OrvelStyle::pixelMetric(metric, option, widget);
}

int ModernDarkShadow::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Unanswered metrics continue down through ModernStyle and then OrvelStyle before reaching
    // QCommonStyle.
    if (const auto value = darkShadowPixelMetric(metric, DrawContext(this, option, nullptr, widget)))
        return *value;
    return ModernStyle::pixelMetric(metric, option, widget);
}

}  // namespace Orvel::Style
