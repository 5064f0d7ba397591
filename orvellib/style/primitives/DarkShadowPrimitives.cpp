/*
 * Picks the dark-shadow level's own drawing function for a primitive element and hands everything
 * it doesn't handle to ModernStyle::drawPrimitive, so elements missing from its table get the
 * modern or classic look.
 */
#include "orvellib/style/ModernDarkShadow.h"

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

PrimitiveDrawer darkShadowDrawer(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_FrameLineEdit:
        return darkShadowLineEditFrame;
    case QStyle::PE_PanelButtonCommand:
        return darkShadowCommandPanel;
    case QStyle::PE_PanelButtonTool:
        return darkShadowToolPanel;
    case QStyle::PE_IndicatorRadioButton:
        return darkShadowRadioButton;
    case QStyle::PE_PanelStatusBar:
        return darkShadowStatusBar;
    default:
        break;
    }
    // Custom elements are matched as int because their values lie outside QStyle's named
    // enumerators; nullptr means this level has no drawer of its own.
    switch (int(element)) {
    case PE_ViewItemBase:
        return darkShadowViewItemBase;
    case PE_ToolButtonHighlight:
        return darkShadowToolButtonHighlight;
    case PE_EmptyPanel:
        return drawNothing;
    default:
        return nullptr;
    }
}

}  // namespace

void ModernDarkShadow::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    // The scope is built before the null check so it spans the whole call, including the fallback.
    const FakeDisabledScope fakeDisabled(option, widget);
    if (!option || !painter)
        return;
    const PrimitiveDrawer draw = darkShadowDrawer(element);
    // A drawer that returns false passes the element on to the modern level.
    if (draw && draw(DrawContext(this, option, painter, widget)))
        return;
    ModernStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace Orvel::Style
