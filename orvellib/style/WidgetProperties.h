#pragma once

// The contract between widgets and the styles: the dynamic properties through
// which widgets choose drawing variants, and the values of the shape property.
// Widgets and styles use these constants rather than spelling the strings.

namespace Orvel::Style {

namespace WidgetProperty {
inline constexpr char shape[] = "orvelShape";
inline constexpr char icon[] = "orvelIcon";
inline constexpr char iconSize[] = "orvelIconSize";
inline constexpr char resourcePath[] = "ResourcePath";
inline constexpr char rectangularPushButton[] = "RectangularPushButton";
inline constexpr char ignoreScale[] = "IgnoreScale";
inline constexpr char activeTabColor[] = "ActiveTabColor";
inline constexpr char prefTab[] = "PrefTab";
inline constexpr char allTabs[] = "AllTabs";
inline constexpr char tabDoc[] = "TabDoc";
inline constexpr char rawDialogTabs[] = "rawDialogTabs";
inline constexpr char rawDialogTabsIns[] = "rawDialogTabsIns";
inline constexpr char offsetLeftTabBorder[] = "offsetLeftTabBorder";
inline constexpr char leftTabHeaderIcon[] = "leftTabHeaderIcon";
inline constexpr char noDownBorder[] = "noDownBorder";
inline constexpr char noScrollLeftBorder[] = "noScrollLeftBorder";
inline constexpr char noScrollRightBorder[] = "noScrollRightBorder";
inline constexpr char drawScrollEndLines[] = "drawScrollEndLines";
inline constexpr char onlyEndBorder[] = "OnlyEndBorder";
inline constexpr char lineDockScrollBar[] = "LineDockScrollBar";
inline constexpr char learnPanelScrollButtons[] = "LearnPanelScrollButtons";
inline constexpr char layoutScrollButtons[] = "LayoutScrollButtons";
inline constexpr char left[] = "left";
inline constexpr char boxBorder[] = "boxBorder";
inline constexpr char spinBoxDownArrow[] = "SpinBoxDownArrow";
inline constexpr char lut[] = "LUT";
inline constexpr char leftTextAlign[] = "leftTextAlign";
inline constexpr char newsWidgetsContainer[] = "NewsWidgetsContainer";
inline constexpr char txtPopup[] = "TXTpopup";
inline constexpr char before[] = "Before";
inline constexpr char after[] = "After";
inline constexpr char placeholderText[] = "PlaceholderText";
inline constexpr char needToHide[] = "needToHide";
inline constexpr char crutch[] = "Crutch";
inline constexpr char qlineEditModernStyle[] = "qlineEditModernStyle";
inline constexpr char about[] = "About";
inline constexpr char noFrame[] = "NoFrame";
inline constexpr char noBackground[] = "NoBG";
inline constexpr char noMargins[] = "NoMargins";
inline constexpr char fixedWidthTwinCombo[] = "fixedWidthTwinCombo";
inline constexpr char unBoldFont[] = "unBoldFont";
inline constexpr char contextUI[] = "ContextUI";
inline constexpr char frameNeed[] = "FrameNEED";
inline constexpr char globalSliderModeDisable[] = "GlobalSliderModeDisable";
inline constexpr char fakeDisabled[] = "FakeDisabled";
inline constexpr char fakePalette[] = "FakePalette";
inline constexpr char fontSizeScaled[] = "FontSizeScaled";
// The unscaled sizes, margins and spacings that widget scaling remembers, so
// that a later scale starts from them again.
inline constexpr char minSizeScaled[] = "MinSizeScaled";
inline constexpr char maxSizeScaled[] = "MaxSizeScaled";
inline constexpr char marginsScaled[] = "MarginsScaled";
inline constexpr char spacingScaled[] = "SpacingScaled";
inline constexpr char vSpacingScaled[] = "VSpacingScaled";
inline constexpr char hSpacingScaled[] = "HSpacingScaled";
inline constexpr char minRowScaled[] = "MinRowScaled";
inline constexpr char minColumnScaled[] = "MinColumnScaled";
// What a style added to the text margins of an editable combo box's line
// edit, and the margins it left, so that it takes away only its own.
inline constexpr char styleTextMargin[] = "StyleTextMargin";
inline constexpr char styleTextMargins[] = "StyleTextMargins";
}  // namespace WidgetProperty

// Values of the shape property.
namespace Shape {
inline constexpr char None[] = "None";
inline constexpr char ToolType[] = "ToolType";
inline constexpr char ToolButton[] = "ToolButton";
inline constexpr char AboutButton[] = "AboutButton";
inline constexpr char PushLeft[] = "PushLeft";
inline constexpr char PushRight[] = "PushRight";
inline constexpr char PushWrapText[] = "PushWrapText";
inline constexpr char TopBar[] = "TopBar";
inline constexpr char ToolBar[] = "ToolBar";
inline constexpr char RoundedBox[] = "RoundedBox";
inline constexpr char RoundedFill[] = "RoundedFill";
inline constexpr char RoundedFillBack[] = "RoundedFillBack";
inline constexpr char ScrollMini[] = "ScrollMini";
inline constexpr char ScrollMidi[] = "ScrollMidi";
inline constexpr char ScrollOver[] = "ScrollOver";
inline constexpr char ScrollBig[] = "ScrollBig";
inline constexpr char BorderOver[] = "BorderOver";
inline constexpr char BorderNone[] = "BorderNone";
inline constexpr char IconMenu[] = "IconMenu";
inline constexpr char SpinBoxDownArrow[] = "SpinBoxDownArrow";
inline constexpr char RectangularPushButton[] = "RectangularPushButton";
}  // namespace Shape

// The shared table: the three shape-related property names, then the 21 shape
// values, in this order.
inline constexpr const char* shapeNames[] = {
    WidgetProperty::shape, WidgetProperty::icon,    WidgetProperty::iconSize,
    Shape::None,           Shape::ToolType,         Shape::ToolButton,
    Shape::AboutButton,    Shape::PushLeft,         Shape::PushRight,
    Shape::PushWrapText,   Shape::TopBar,           Shape::ToolBar,
    Shape::RoundedBox,     Shape::RoundedFill,      Shape::RoundedFillBack,
    Shape::ScrollMini,     Shape::ScrollMidi,       Shape::ScrollOver,
    Shape::ScrollBig,      Shape::BorderOver,       Shape::BorderNone,
    Shape::IconMenu,       Shape::SpinBoxDownArrow, Shape::RectangularPushButton,
};

}  // namespace Orvel::Style
