/*
 * Chooses the modern level's drawing function for each primitive element and falls back to
 * OrvelStyle::drawPrimitive for the rest, so unlisted elements such as group-box frames and arrows
 * get the classic drawers. DarkShadow calls in here as its own fallback, giving the chain dark
 * shadow, modern, classic, QCommonStyle.
 */
#include "orvellib/style/ModernStyle.h"

#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/primitives/PrimitiveCustom.h"
#include "orvellib/style/primitives/PrimitiveDrawer.h"
#include "orvellib/style/primitives/PrimitiveFrames.h"
#include "orvellib/style/primitives/PrimitiveIndicators.h"
#include "orvellib/style/primitives/PrimitivePanels.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/FakeDisabledScope.h"

namespace Orvel::Style {
namespace {

using namespace Primitives;

// Standard elements are matched first; the family's custom ones are compared as int in the second
// switch. PE_EmptyPanel maps to drawNothing so it counts as handled and stays blank instead of
// reaching the classic level.
PrimitiveDrawer modernDrawer(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_Frame:
        return modernFrame;
    case QStyle::PE_FrameDockWidget:
        return dockWidgetFrame;
    case QStyle::PE_FrameLineEdit:
        return modernLineEditFrame;
    case QStyle::PE_FrameMenu:
        return modernMenuFrame;
    case QStyle::PE_FrameTabWidget:
        return modernTabWidgetFrame;
    case QStyle::PE_FrameTabBarBase:
        return modernTabBarBase;
    case QStyle::PE_PanelButtonCommand:
        return modernCommandPanel;
    case QStyle::PE_PanelButtonTool:
        return modernToolPanel;
    case QStyle::PE_IndicatorCheckBox:
        return modernCheckBox;
    case QStyle::PE_IndicatorRadioButton:
        return modernRadioButton;
    case QStyle::PE_IndicatorToolBarHandle:
        return modernToolBarHandle;
    case QStyle::PE_IndicatorToolBarSeparator:
        return modernToolBarSeparator;
    case QStyle::PE_PanelStatusBar:
        return modernStatusBar;
    default:
        break;
    }
    switch (int(element)) {
    case PE_ViewItemBase:
        return modernViewItemBase;
    case PE_NewsItemPanel:
        return modernNewsItemPanel;
    case PE_ToolButtonOutline:
        return modernToolButtonOutline;
    case PE_ToolButtonHighlight:
        return modernToolButtonHighlight;
    case PE_PolygonArrow:
        return modernPolygonArrow;
    case PE_EmptyPanel:
        return drawNothing;
    default:
        return nullptr;
    }
}

}  // namespace

void ModernStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    // Each level builds its own scope, so a call from DarkShadow nests one scope per level it
    // passes through.
    const FakeDisabledScope fakeDisabled(option, widget);
    if (!option || !painter)
        return;
    const PrimitiveDrawer draw = modernDrawer(element);
    if (draw && draw(DrawContext(this, option, painter, widget)))
        return;
    // Reached for unmatched elements and for drawers that return false.
    OrvelStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace Orvel::Style
