/*
 * Maps each control element to a classic-look drawer and runs it from OrvelStyle::drawControl,
 * with QCommonStyle as the fallback. The fallback runs under a PainterStateGuard, so whatever the
 * common drawing changes on the painter is undone. The scroll bar's add-line and sub-line buttons
 * share classicScrollBarButton through a template that bakes the element in. Elements without a
 * drawer, or whose drawer returns false, go to QCommonStyle.
 */
#include "orvellib/style/OrvelStyle.h"

#include "orvellib/style/controls/ControlDrawers.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/FakeDisabledScope.h"
#include "orvellib/style/support/PainterStateGuard.h"

namespace Orvel::Style {
namespace {

using namespace Controls;

// The element is a template argument, so each instantiation is a plain function of DrawContext
// alone and fits the ControlDrawer signature the table returns.
template <QStyle::ControlElement Button>
bool scrollBarButtonOf(const DrawContext& c)
{
    return classicScrollBarButton(c, Button);
}

// Returns nullptr for unmapped elements. Add-page and sub-page share one drawer because the page
// area looks the same on both sides.
ControlDrawer classicDrawer(QStyle::ControlElement element)
{
    switch (element) {
    case QStyle::CE_PushButtonBevel:
        return pushButtonBevel;
    case QStyle::CE_PushButtonLabel:
        return classicPushButtonLabel;
    case QStyle::CE_TabBarTab:
        return classicTab;
    case QStyle::CE_TabBarTabShape:
        return classicTabShape;
    case QStyle::CE_TabBarTabLabel:
        return classicTabLabel;
    case QStyle::CE_ProgressBarGroove:
        return progressBarGroove;
    case QStyle::CE_ProgressBarContents:
        return progressBarContents;
    case QStyle::CE_ProgressBarLabel:
        return progressBarLabel;
    case QStyle::CE_MenuItem:
        return classicMenuItem;
    case QStyle::CE_MenuBarItem:
        return classicMenuBarItem;
    case QStyle::CE_MenuBarEmptyArea:
        return menuBarEmptyArea;
    case QStyle::CE_HeaderSection:
        return classicHeaderSection;
    case QStyle::CE_SizeGrip:
        return sizeGrip;
    case QStyle::CE_Splitter:
        return splitter;
    case QStyle::CE_ScrollBarAddLine:
        return scrollBarButtonOf<QStyle::CE_ScrollBarAddLine>;
    case QStyle::CE_ScrollBarSubLine:
        return scrollBarButtonOf<QStyle::CE_ScrollBarSubLine>;
    case QStyle::CE_ScrollBarAddPage:
    case QStyle::CE_ScrollBarSubPage:
        return scrollBarPage;
    case QStyle::CE_ScrollBarSlider:
        return classicScrollBarSlider;
    case QStyle::CE_ComboBoxLabel:
        return classicComboBoxLabel;
    case QStyle::CE_ToolBar:
        return toolBar;
    case QStyle::CE_ToolBoxTabShape:
        return toolBoxTabShape;
    case QStyle::CE_ItemViewItem:
        return itemViewItem;
    case QStyle::CE_ShapedFrame:
        return classicShapedFrame;
    default:
        break;
    }
    // Compared as quint32 so ids outside Qt's enumerator list, such as the colour swatch and
    // marker, can still be matched.
    switch (quint32(element)) {
    case quint32(CE_ToolBarPanel):
        return classicToolBarPanel;
    case quint32(CE_PopupPanel):
        return classicPopupPanel;
    case quint32(CE_ColorButton):
        return classicColorButton;
    case quint32(CE_HeaderTab):
        return classicHeaderTab;
    case quint32(CE_ColorSwatch):
        return colorSwatch;
    case quint32(CE_ColorMarker):
        return colorMarker;
    default:
        return nullptr;
    }
}

}  // namespace

void OrvelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    // Constructed first and kept alive through the fallback as well as the drawer.
    const FakeDisabledScope fakeDisabled(option, widget);
    if (!option || !painter)
        return;
    const ControlDrawer draw = classicDrawer(element);
    // Only the drawer receives the widget that widgetForElement resolves.
    if (draw && draw(DrawContext(this, option, painter, widgetForElement(element, fakeDisabled, widget))))
        return;
    // Some of Qt's own elements (the header label) leave the painter changed.
    const PainterStateGuard guard(painter, true);
    // QCommonStyle gets the caller's original widget, not the resolved one.
    QCommonStyle::drawControl(element, option, painter, widget);
}

}  // namespace Orvel::Style
