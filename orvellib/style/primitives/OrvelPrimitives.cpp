/*
 * Maps each primitive element to the classic level's drawing function and hands anything without
 * one, or whose drawer returns false, to QCommonStyle. The same table is the last stop for the
 * modern and dark-shadow levels, which fall back here for elements they do not list.
 */
#include "orvellib/style/OrvelStyle.h"

#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/primitives/PrimitiveArrows.h"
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

// Binds one arrow direction at compile time so the two-argument arrow() fits the one-argument
// PrimitiveDrawer pointer type; each direction gets its own instantiation.
template <QStyle::PrimitiveElement Arrow>
bool arrowOf(const DrawContext& c)
{
    return arrow(c, Arrow);
}

PrimitiveDrawer classicDrawer(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_Frame:
        return classicFrame;
    // These four elements are claimed but left undrawn, so at this level QCommonStyle never paints
    // a default-button frame, focus rectangle, tab-bar base or menu-bar panel.
    case QStyle::PE_FrameDefaultButton:
    case QStyle::PE_FrameFocusRect:
    case QStyle::PE_FrameTabBarBase:
    case QStyle::PE_PanelMenuBar:
        return drawNothing;
    case QStyle::PE_FrameDockWidget:
        return dockWidgetFrame;
    case QStyle::PE_FrameGroupBox:
        return classicGroupBoxFrame;
    case QStyle::PE_FrameLineEdit:
        return classicLineEditFrame;
    case QStyle::PE_FrameMenu:
        return classicMenuFrame;
    case QStyle::PE_FrameStatusBarItem:
        return statusBarItemFrame;
    case QStyle::PE_FrameTabWidget:
        return classicTabWidgetFrame;
    case QStyle::PE_FrameWindow:
        return windowFrame;
    case QStyle::PE_PanelButtonCommand:
        return classicCommandPanel;
    case QStyle::PE_PanelButtonTool:
        return classicToolPanel;
    case QStyle::PE_PanelLineEdit:
        return classicLineEditPanel;
    case QStyle::PE_IndicatorArrowDown:
        return arrowOf<QStyle::PE_IndicatorArrowDown>;
    case QStyle::PE_IndicatorArrowLeft:
        return arrowOf<QStyle::PE_IndicatorArrowLeft>;
    case QStyle::PE_IndicatorArrowRight:
        return arrowOf<QStyle::PE_IndicatorArrowRight>;
    case QStyle::PE_IndicatorArrowUp:
        return arrowOf<QStyle::PE_IndicatorArrowUp>;
    case QStyle::PE_IndicatorBranch:
        return branch;
    case QStyle::PE_IndicatorButtonDropDown:
        return buttonDropDown;
    // Item-view check indicators share the check-box drawer.
    case QStyle::PE_IndicatorItemViewItemCheck:
    case QStyle::PE_IndicatorCheckBox:
        return checkBoxSkin;
    case QStyle::PE_IndicatorHeaderArrow:
        return headerArrow;
    case QStyle::PE_IndicatorMenuCheckMark:
        return menuCheckMark;
    case QStyle::PE_IndicatorRadioButton:
        return radioButtonSkin;
    case QStyle::PE_IndicatorToolBarHandle:
        return classicToolBarHandle;
    case QStyle::PE_IndicatorToolBarSeparator:
        return classicToolBarSeparator;
    case QStyle::PE_IndicatorItemViewItemDrop:
        return itemViewItemDrop;
    case QStyle::PE_PanelItemViewRow:
        return itemViewRow;
    case QStyle::PE_PanelStatusBar:
        return classicStatusBar;
    default:
        break;
    }
    // The family's custom elements are not QStyle enumerators, hence the int switch.
    switch (int(element)) {
    case PE_ViewItemBase:
        return classicViewItemBase;
    case PE_NewsItemPanel:
        return classicNewsItemPanel;
    case PE_ToolButtonOutline:
        return classicToolButtonOutline;
    case PE_ToolButtonHighlight:
        return classicToolButtonHighlight;
    case PE_PolygonArrow:
        return classicPolygonArrow;
    case PE_EmptyPanel:
        return drawNothing;
    default:
        return nullptr;
    }
}

}  // namespace

void OrvelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // Built before the null check so it covers the drawer and the QCommonStyle call alike.
    const FakeDisabledScope fakeDisabled(option, widget);
    if (!option || !painter)
        return;
    const PrimitiveDrawer draw = classicDrawer(element);
    if (draw && draw(DrawContext(this, option, painter, widget)))
        return;
    // QCommonStyle draws what no classic drawer handled, e.g. PE_FrameTabWidget for non-triangular
    // tab shapes, whose drawer returns false.
    QCommonStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace Orvel::Style
