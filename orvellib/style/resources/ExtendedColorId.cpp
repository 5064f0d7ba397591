/*
 * Maps extended colour ids to their names and back through one name table whose positions are the
 * ids. extendedColorName indexes the table after a range check. extendedColorIdFromName builds a
 * name-to-id hash from the same table on its first call, so both directions agree for as long as
 * the table order follows the ids.
 */
#include "orvellib/style/resources/ExtendedColorId.h"

#include <QHash>

namespace Orvel::Style {
namespace {

// Each name's position is its id, so "ChartPen" at index 6 is id 6. Inserting or removing a name
// here shifts every later id in both lookups.
const char* const names[extendedColorCount] = {
    "None", "ToolButtonHighlight", "MenuItemHighlight", "Button1",
    "Button2", "Splitter1", "ChartPen", "ChartGrid",
    "Layers1", "Layers2", "Layers3", "ColorComponent1",
    "RangeGradientSlider1", "RangeGradientSlider2", "ColorWidget2Pen", "ColorPalette1",
    "ColorPalette2", "ColorPaletteDelimiter", "ColorPaletteInnerFrame", "ColorPaletteGradient0",
    "ColorPaletteGradient1", "ColorPaletteGradient2", "ColorBasketDark", "ColorBasketLight",
    "ColorBasketSelected", "ColorBasketNormal", "ColorButton1", "ColorButton2",
    "ColorButton3", "ColorButton4", "ColorButton5", "ComponentDark",
    "ComponentLight", "ViewportTilteScheme", "ZipViewUiBase", "ZipViewUiHighlight",
    "ZipViewUiText", "OverlayEdge", "OverlayTransparent", "SwatchesLine",
    "HintText", "HintBackground", "SepartingLines", "TabLineHighlight",
    "TabLineShadow", "TabShadow", "TabBorder", "WindowTitle",
    "WindowBorder", "RulersBackground", "RulersMarks", "RulersMouseMark",
    "NavigatorTicks", "RollupHeaderColor", "IndicatorArrowBase", "IndicatorArrowShadow",
    "IndicatorArrowHidhlight", "IndicatorArrowDisabled", "SliderFrame", "SliderArrow",
    "TopBarBackground", "ProgressBarBackground", "ProgressBarItem", "ShowCaseCheckedItem",
    "WindowBase", "WindowAlternateBase", "ViewportBackground", "DualSliderMiddleArea",
    "ViewportSplitterLine", "ViewportSplitterLineDisabled", "ActiveTabHeaderColor", "TabSelectedTextColor",
    "ButtonNormalColor", "ButtonHoveredColor", "ButtonClickedColor", "ButtonCheckedColor",
    "ButtonDisabledColor", "TooLButtonBorder", "RollupHeaderTextColor", "RollupTableInnerBorderColor",
    "DockingUnderTabTitleLineColor", "DockingWindowBorderColor", "DockingFilterFooterSeparatorColor", "SpinBoxBackgroundColor",
    "ScrollAreaDelimeter", "ShadowEffectColor", "ComboBoxFrameColor", "NavigatorImageFrameColor",
    "SliderHandleColor", "SliderLeftColor", "SpinBoxFrameColor", "RGBSliderHandleColor",
    "BrushPresetHoveredColor", "NewDockPresetClickedColor", "NewDockPresetHoveredColor", "NewDockPresetCheskedColor",
    "HistoryDefaultColor", "FileInfoDefaultColor", "FileInfoAlternativeColor", "BrushPresetUncheckedColor",
    "SliderHandleFrameColor", "ImageWindowCentralWidgetColor", "MenuAndComboboxSplittersColor", "FloatingDockFrameColor",
    "DoubleSliderHandsArea", "SliderDisableHandleFrameColor", "SliderDisableHandleColor", "PicturePresetComboBackSelectColor",
    "PicturePresetComboBackHoverColor", "PicturePresetComboFrameNormalColor", "PicturePresetComboFrameSelectColor", "NotificationsNewsItemBackgroundColor",
    "ProductModeHoveredColor", "ProductModeSelectedColor", "ProductModeActiveColor", "OnKeyBoardFocusColor",
    "HighLightDecorationColor", "ScrollSliderColor", "TabBackgroundColor", "TabRealBackgroundColor",
    "ToolBarBackground", "SpinBoxShadowColor", "ButtonHoveredFrame", "ButtonClickedFrame",
    "ToolButtonBG", "ComboboxNormalColor", "ComboboxHoveredColor", "ComboboxClickedColor",
    "SliderRightColor",
};

}  // namespace

QString extendedColorName(int id)
{
    // A negative id, or one at or past extendedColorCount, gives a null QString instead of reading
    // outside the table.
    if (id < 0 || id >= extendedColorCount)
        return QString();
    return QString::fromLatin1(names[id]);
}

ExtendedColorId extendedColorIdFromName(const QString& name)
{
    // The hash is built once, by the first caller, as a function-local static. Each later lookup
    // costs one hash probe instead of a scan of the table.
    static const QHash<QString, int> ids = [] {
        QHash<QString, int> table;
        // QHash::insert replaces on a repeated key, so a name listed twice would keep its last id.
        for (int id = 0; id < extendedColorCount; ++id)
            table.insert(QString::fromLatin1(names[id]), id);
        return table;
    }();
    // Matching is exact and case-sensitive, so callers trim the name first. A name not in the
    // table gives None, for example "chartpen" gives None while "ChartPen" gives 6.
    return static_cast<ExtendedColorId>(ids.value(name, None));
}

}  // namespace Orvel::Style
