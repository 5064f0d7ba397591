#pragma once

#include "orvellib/style/metrics/StyleNumbers.h"

// Every number of the style family's metrics: pixel metrics, custom metrics,
// content sizes and hints, per drawing level. Values marked "·s" in comments
// are base sizes multiplied by the style's scale and truncated; the others are
// used as they are.
namespace Orvel::Style::Metrics {

namespace Classic {
inline constexpr int ButtonMargin = 6;          // ·s
inline constexpr int MenuButtonIndicator = 12;  // ·s
inline constexpr int MenuFrameWidth = 1;        // ·s
inline constexpr int DefaultFrameWidth = 2;     // ·s
inline constexpr int SpinBoxFrameWidth = 1;     // ·s
inline constexpr int MaximumDragDistance = -1;
inline constexpr int ScrollBarExtentMini = 6;        // ·s, odd
inline constexpr int ScrollBarExtentMidi = 10;       // ·s, odd
inline constexpr int ScrollBarExtent = 14;           // ·s, odd
inline constexpr int ScrollBarSliderMin = 18;        // ·s, odd
inline constexpr int SliderControlThickness = 6;     // ·s
inline constexpr int SliderLength = 26;              // ·s
inline constexpr int SliderTickmarkOffset = 12;      // ·s
inline constexpr int DockWidgetSeparatorExtent = 6;  // ·s
inline constexpr int DockWidgetHandleExtent = 20;    // ·s
inline constexpr int DockWidgetFrameWidth = 1;
inline constexpr int TabOverlapRounded = 2;     // ·s
inline constexpr int TabOverlapTriangular = 1;  // ·s
inline constexpr int TabOverlap = 3;            // ·s
inline constexpr int TabHSpace = 24;            // ·s
inline constexpr int TabHSpaceNoText = 6;       // ·s
inline constexpr int TabVSpaceRounded = 6;      // ·s
inline constexpr int TabVSpaceTriangular = 7;   // ·s
inline constexpr int TabVSpace = 2;             // ·s
inline constexpr int TabBarBaseOverlap = 2;
inline constexpr int ProgressBarChunkWidth = 2;  // ·s, also menu panel width, menu-bar margin
inline constexpr int SplitterWidth = 1;          // ·s
inline constexpr int TitleBarHeight = 30;        // minimum line spacing, ·s
inline constexpr int MenuMargin = 0;
inline constexpr int MenuBarPanelWidth = 1;       // ·s
inline constexpr int MenuBarItemSpacing = 3;      // ·s
inline constexpr int MdiSubWindowFrameWidth = 4;  // ·s
inline constexpr int HeaderMargin = 3;            // ·s
inline constexpr int HeaderLabelInset = 1;        // each side, beyond Qt's label margins
inline constexpr int TabShiftVertical = 0;
inline constexpr int TabBarScrollButtonWidth = 16;  // ·s
inline constexpr int ToolBarFrameWidth = 2;         // ·s
inline constexpr int ToolBarHandleExtent = 9;       // ·s
inline constexpr int ToolBarItemSpacing = 1;        // ·s
inline constexpr int ToolBarItemMargin = 0;
inline constexpr int ToolBarSeparatorExtent = 3;   // ·s
inline constexpr int ToolBarExtensionExtent = 11;  // ·s
inline constexpr int ToolBarIconSize = 29;         // ·s
inline constexpr int SmallIconSize = 16;           // ·s
inline constexpr int SmallIconSizeTool = 29;       // ·s
inline constexpr int SmallIconSizeShaped = 21;     // ·s
inline constexpr int TabBarIconSize = 12;          // ·s
inline constexpr int SizeGripCrop = 5;             // image height minus this, ·s
inline constexpr int DockWidgetTitleMargin = 2;
inline constexpr int MessageBoxIconSize = 32;  // ·s
inline constexpr int LayoutMarginWindow = 11;
inline constexpr int LayoutMargin = 9;
inline constexpr int LayoutSpacing = -1;

// Content sizes.
inline constexpr int PushButtonTextExtra = 10;    // ·s
inline constexpr int PushButtonMargin = 10;       // ·s
inline constexpr int PushButtonNarrowMargin = 1;  // ·s
inline constexpr int PushButtonMinWidth = 50;     // ·s
inline constexpr int PushButtonHeight = 18;       // ·s, odd
inline constexpr int ComboBoxHeight = 19;         // ·s, odd
inline constexpr int SplitterMinimum = 3;
inline constexpr int ProgressBarThickness = 18;  // ·s + 1
inline constexpr int MenuItemPadding = 6;        // ·s
inline constexpr int MenuItemTabExtra = 12;      // ·s
inline constexpr int MenuItemIconPadding = 2;    // ·s, each side
inline constexpr int MenuItemIconShrink = 4;     // ·s
inline constexpr int MenuItemMinIconWidth = 14;  // ·s
inline constexpr int MenuItemSeparator = 2;
inline constexpr int MenuItemSubmenuExtra = 8;
inline constexpr int MenuBarItemWidthExtra = 12;  // ·s
inline constexpr int MenuBarItemHeightExtra = 6;  // ·s
inline constexpr int SpinBoxHeight = 18;          // ·s, odd
inline constexpr int SpinBoxSampleExtra = 37;
inline constexpr int SpinBoxEditExtra = 39;
inline constexpr int SpinBoxVerticalExtra = 6;
inline constexpr int SpinBoxWidthExtra = 41;
}  // namespace Classic

namespace Modern {
inline constexpr int SpinBoxFrameWidth = 2;
inline constexpr int ScrollBarExtentSmall = 6;  // ·s + 4
inline constexpr int ScrollBarExtentBig = 10;   // ·s + 4
inline constexpr int ScrollBarExtent = 8;       // ·s + 4
inline constexpr int ScrollBarExtentExtra = 4;
inline constexpr int ScrollBarSliderMin = 25;      // ·s, odd
inline constexpr int SliderThickness = 15;         // ·s
inline constexpr int SliderControlThickness = 13;  // ·s
inline constexpr int SliderLength = 13;            // ·s
inline constexpr int SliderTickmarkOffset = 0;
inline constexpr int DockWidgetSeparatorExtent = 6;
inline constexpr int DockWidgetHandleExtent = 20;
inline constexpr int TabOverlapRounded = 2;
inline constexpr int TabOverlapTriangular = 1;
inline constexpr int TabOverlap = 3;
inline constexpr int TabHSpace = 24;
inline constexpr int TabVSpaceRounded = 12;    // ·s
inline constexpr int TabVSpaceTriangular = 6;  // ·s
inline constexpr int TabVSpace = -1;
inline constexpr int SplitterWidth = 1;
inline constexpr int HeaderMargin = 3;
inline constexpr int TabShiftHorizontal = 12;
inline constexpr int ToolBarFrameWidth = 1;
inline constexpr int ToolBarHandleExtent = 6;
inline constexpr int ToolBarItemSpacing = 1;
inline constexpr int ToolBarSeparatorExtent = 3;
inline constexpr int ToolBarExtensionExtent = 11;
inline constexpr int ToolBarIconSize = 29;
inline constexpr int CheckBoxLabelSpacing = 8;
inline constexpr int TabBarIconSize = 12;

// Content sizes.
inline constexpr int PushButtonMinWidth = 76;   // ·s
inline constexpr int PushButtonHeight = 24;     // ·s, odd
inline constexpr int ComboBoxHeight = 23;       // ·s, odd
inline constexpr int TwinComboExtra = 20;       // ·s
inline constexpr int SpinBoxHeight = 23;        // ·s, odd
inline constexpr int HeaderSectionHeight = 16;  // ·s
inline constexpr int MenuSeparatorEmpty = 3;
inline constexpr int ProgressBarChunkDivisor = 4;
}  // namespace Modern

namespace DarkShadow {
inline constexpr int SliderThickness = 15;  // ·s
inline constexpr int SplitterWidth = 0;
inline constexpr int MenuBarItemSpacing = 8;
inline constexpr int TabShiftHorizontal = 11;
inline constexpr int ToolBarItemSpacing = 1;
inline constexpr int ToolBarSeparatorExtent = 0;
inline constexpr int CheckBoxLabelSpacing = 7;

// Content sizes.
inline constexpr int PushButtonMargin = 12;             // ·s
inline constexpr int PushButtonNarrowMargin = 1;        // ·s
inline constexpr int PushButtonTextExtra = 10;          // ·s
inline constexpr int PushButtonTextExtraNoMargins = 2;  // ·s
inline constexpr int PushButtonMinWidth = 76;           // ·s
inline constexpr int PushButtonHeight = 22;             // ·s, even
inline constexpr int TabMaxWidth = 200;                 // ·s
inline constexpr int SpinBoxHeight = 22;                // ·s, odd
}  // namespace DarkShadow

// Custom pixel metrics PM_CustomBase + 1 … + 28: a value and whether it is
// multiplied by the scale. Index 0 is unused. Entries whose rule depends on
// the option or on other metrics are answered in code; their entry here is
// the value used without such an option.
struct CustomMetricValue {
    int value;
    bool scaled;
};

inline constexpr CustomMetricValue classicCustom[] = {
    {0, false},  {20, true}, {0, false}, {0, false}, {0, false}, {0, false}, {0, false}, {0, false},
    {2, true},   {1, true},  {2, true},  {1, true},  {65, true}, {65, true}, {35, true}, {36, true},
    {133, true}, {12, true}, {16, true}, {50, true}, {71, true}, {64, true}, {0, false}, {0, false},
    {54, true},  {22, true}, {20, true}, {82, true}, {0, false},
};

inline constexpr CustomMetricValue modernCustom[] = {
    {0, false},   {20, false}, {2, false},  {2, false},  {0, false},  {0, false},  {0, false},  {0, false},
    {1, false},   {1, false},  {1, false},  {1, false},  {65, false}, {65, false}, {35, false}, {36, false},
    {233, false}, {14, false}, {22, false}, {40, true},  {64, false}, {64, false}, {70, false}, {70, false},
    {62, false},  {23, false}, {20, false}, {82, false}, {5, false},
};

// The custom metrics the shadowed modern level answers differently; the
// others are the modern values.
struct CustomMetricOverride {
    QStyle::PixelMetric metric;
    int value;
};

inline constexpr CustomMetricOverride darkShadowCustom[] = {
    {PM_C20s_M20_D22, 22},        {PM_C0_M2_D0_A, 0}, {PM_C0_M2_D0_B, 0},           {PM_SliderUprightMargin1, 0},
    {PM_SliderUprightMargin2, 0}, {PM_C1s_M1_D0, 0},  {PM_SpinBoxMinimumWidth, 80},
};

// Style hints answered with a fixed value by every level.
inline constexpr int DialogButtonLayoutKde = 2;
inline constexpr int MessageBoxTextInteraction = 5;
inline constexpr int FormFieldGrowth = 1;
inline constexpr int FormAlignment = 33;
inline constexpr int FormLabelAlignment = 2;
inline constexpr int ToolButtonPopupDelay = 400;

// Sub-element squares of the colour selectors, in units of the application
// style's scale: x, y, side (or width and height when unscaled).
struct SubElementSquare {
    int x;
    int y;
    int width;
    int height;
    bool scaledSize;
};

inline constexpr SubElementSquare classicSelectorSquares[] = {
    {0, 0, 0, 0, false}, {2, 3, 39, 39, true},   {21, 23, 38, 38, true}, {1, 48, 9, 9, true},
    {7, 53, 8, 8, true}, {42, 1, 25, 22, false}, {2, 2, 19, 19, true},   {16, 16, 18, 18, true},
    {1, 24, 7, 7, true}, {5, 28, 6, 6, true},    {24, 0, 14, 14, false},
};
inline constexpr int modernCornerMarkX = 23;

}  // namespace Orvel::Style::Metrics
