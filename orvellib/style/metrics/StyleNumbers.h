#pragma once

#include <QStyle>

// The style family's own element, metric and control numbers, counted from
// Qt's custom bases. Widgets of the library ask for them by these names.
namespace Orvel::Style {

// Primitive elements.
inline constexpr auto PE_ViewItemBase = QStyle::PrimitiveElement(QStyle::PE_CustomBase + 1);
inline constexpr auto PE_NewsItemPanel = QStyle::PrimitiveElement(QStyle::PE_CustomBase + 2);
inline constexpr auto PE_ToolButtonOutline = QStyle::PrimitiveElement(QStyle::PE_CustomBase + 3);
inline constexpr auto PE_ToolButtonHighlight = QStyle::PrimitiveElement(QStyle::PE_CustomBase + 4);
inline constexpr auto PE_PolygonArrow = QStyle::PrimitiveElement(QStyle::PE_CustomBase + 5);
inline constexpr auto PE_EmptyPanel = QStyle::PrimitiveElement(QStyle::PE_CustomBase + 6);

// Pixel metrics; the number is the offset from PM_CustomBase and never
// changes, as widgets may ask for a metric by its number. A metric the styles
// measure with is named after what it measures. The others serve widgets
// outside this program, and the style's table gives them values alone, so
// they are named after their row of that table: C, M and D stand for the
// classic, modern and shadowed levels (OrvelStyle, ModernStyle,
// ModernDarkShadow), each followed by its value; "s" is times the scale, "ss"
// another row's scaled value times the scale once more; D is left out where it
// answers as M; A and B tell two rows of the same values apart.
constexpr QStyle::PixelMetric customMetric(int n)
{
    return QStyle::PixelMetric(QStyle::PM_CustomBase + n);
}
inline constexpr auto PM_C20s_M20_D22 = customMetric(1);
inline constexpr auto PM_C0_M2_D0_A = customMetric(2);
inline constexpr auto PM_C0_M2_D0_B = customMetric(3);
inline constexpr auto PM_SliderUpsideDownMargin1 = customMetric(4);
inline constexpr auto PM_SliderUprightMargin1 = customMetric(5);
inline constexpr auto PM_SliderUpsideDownMargin2 = customMetric(6);
inline constexpr auto PM_SliderUprightMargin2 = customMetric(7);
inline constexpr auto PM_C2s_M1_A = customMetric(8);
inline constexpr auto PM_C1s_M1 = customMetric(9);
inline constexpr auto PM_C2s_M1_B = customMetric(10);
inline constexpr auto PM_C1s_M1_D0 = customMetric(11);
inline constexpr auto PM_C65s_M65_A = customMetric(12);
inline constexpr auto PM_C65s_M65_B = customMetric(13);
inline constexpr auto PM_C35s_M35 = customMetric(14);
inline constexpr auto PM_C36s_M36 = customMetric(15);
inline constexpr auto PM_C133s_M233 = customMetric(16);
inline constexpr auto PM_C12s_M14 = customMetric(17);
inline constexpr auto PM_C16s_M22 = customMetric(18);
inline constexpr auto PM_C50s_M40s = customMetric(19);
inline constexpr auto PM_C71s_M64 = customMetric(20);
inline constexpr auto PM_C64s_M64 = customMetric(21);
inline constexpr auto PM_C71ss_M70 = customMetric(22);
inline constexpr auto PM_C64ss_M70 = customMetric(23);
inline constexpr auto PM_SpinBoxMinimumWidth = customMetric(24);
inline constexpr auto PM_C22s_M23 = customMetric(25);
inline constexpr auto PM_C20s_M20 = customMetric(26);
inline constexpr auto PM_BusyChunkWidth = customMetric(27);
inline constexpr auto PM_SliderTrackThickness = customMetric(28);
inline constexpr int customMetricCount = 28;
// A custom metric's offset from PM_CustomBase, 1 … customMetricCount for the
// family's own metrics.
constexpr int customMetricIndex(QStyle::PixelMetric metric)
{
    return int(metric - QStyle::PM_CustomBase);
}

// Sub-element rectangles: two colour selectors (front swatch, back swatch,
// two reset marks and a corner mark each).
inline constexpr auto SE_ColorSelectorFront = QStyle::SubElement(QStyle::SE_CustomBase + 1);
inline constexpr auto SE_ColorSelectorBack = QStyle::SubElement(QStyle::SE_CustomBase + 2);
inline constexpr auto SE_ColorSelectorResetBlack = QStyle::SubElement(QStyle::SE_CustomBase + 3);
inline constexpr auto SE_ColorSelectorResetWhite = QStyle::SubElement(QStyle::SE_CustomBase + 4);
inline constexpr auto SE_ColorSelectorCorner = QStyle::SubElement(QStyle::SE_CustomBase + 5);
inline constexpr auto SE_SmallSelectorFront = QStyle::SubElement(QStyle::SE_CustomBase + 6);
inline constexpr auto SE_SmallSelectorBack = QStyle::SubElement(QStyle::SE_CustomBase + 7);
inline constexpr auto SE_SmallSelectorResetBlack = QStyle::SubElement(QStyle::SE_CustomBase + 8);
inline constexpr auto SE_SmallSelectorResetWhite = QStyle::SubElement(QStyle::SE_CustomBase + 9);
inline constexpr auto SE_SmallSelectorCorner = QStyle::SubElement(QStyle::SE_CustomBase + 10);

// Control elements.
inline constexpr auto CE_ToolBarPanel = QStyle::ControlElement(QStyle::CE_CustomBase + 1);
inline constexpr auto CE_PopupPanel = QStyle::ControlElement(QStyle::CE_CustomBase + 2);
inline constexpr auto CE_ColorButton = QStyle::ControlElement(QStyle::CE_CustomBase + 3);
inline constexpr auto CE_HeaderTab = QStyle::ControlElement(QStyle::CE_CustomBase + 4);
inline constexpr auto CE_ColorSwatch = QStyle::ControlElement(QStyle::CE_CustomBase + 5);
inline constexpr auto CE_ColorMarker = QStyle::ControlElement(QStyle::CE_CustomBase + 6);

// Complex controls.
inline constexpr auto CC_IconButton = QStyle::ComplexControl(QStyle::CC_CustomBase + 2);
inline constexpr auto CC_DockAreaSeparators = QStyle::ComplexControl(QStyle::CC_CustomBase + 3);
inline constexpr auto CC_DockAreaFrame = QStyle::ComplexControl(QStyle::CC_CustomBase + 4);
inline constexpr auto CC_FloatingDockFrame = QStyle::ComplexControl(QStyle::CC_CustomBase + 5);
inline constexpr auto CC_DockTitleBar = QStyle::ComplexControl(QStyle::CC_CustomBase + 6);
inline constexpr auto CC_ColorSelector = QStyle::ComplexControl(QStyle::CC_CustomBase + 7);
inline constexpr auto CC_SmallColorSelector = QStyle::ComplexControl(QStyle::CC_CustomBase + 8);
inline constexpr auto CC_ColorComponentSlider = QStyle::ComplexControl(QStyle::CC_CustomBase + 9);
inline constexpr auto CC_RangeSlider = QStyle::ComplexControl(QStyle::CC_CustomBase + 10);

}  // namespace Orvel::Style
