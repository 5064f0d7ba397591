/*
 * Picks a modern-look drawer for each control element and runs it from ModernStyle::drawControl,
 * handing the element to OrvelStyle::drawControl when no drawer is mapped or the drawer returns
 * false. The scroll bar's add-line and sub-line buttons map to a drawer that draws nothing. The
 * first switch matches QStyle enumerators. The second compares raw quint32 values, so it can match
 * element ids that are not named QStyle::ControlElement enumerators.
 */
#include "orvellib/style/ModernStyle.h"

#include "orvellib/style/controls/ControlDrawers.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/primitives/PrimitiveFrames.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/FakeDisabledScope.h"

namespace Orvel::Style {
namespace {

using namespace Controls;

// Returns nullptr for any element without a modern drawer, and drawControl treats that as "use the
// base style".
ControlDrawer modernDrawer(QStyle::ControlElement element)
{
    switch (element) {
    case QStyle::CE_PushButtonLabel:
        return modernPushButtonLabel;
    case QStyle::CE_TabBarTab:
        return modernTab;
    case QStyle::CE_TabBarTabShape:
        return modernTabShape;
    case QStyle::CE_TabBarTabLabel:
        return modernTabLabel;
    case QStyle::CE_MenuItem:
        return modernMenuItem;
    case QStyle::CE_MenuBarItem:
        return modernMenuBarItem;
    case QStyle::CE_HeaderSection:
        return modernHeaderSection;
    case QStyle::CE_HeaderLabel:
        return modernHeaderLabel;
    case QStyle::CE_ScrollBarAddLine:
    case QStyle::CE_ScrollBarSubLine:
        return Primitives::drawNothing;
    case QStyle::CE_ScrollBarSlider:
        return modernScrollBarSlider;
    case QStyle::CE_ComboBoxLabel:
        return modernComboBoxLabel;
    case QStyle::CE_ItemViewItem:
        return itemViewItem;
    case QStyle::CE_ShapedFrame:
        return modernShapedFrame;
    default:
        break;
    }
    switch (quint32(element)) {
    case quint32(CE_ToolBarPanel):
        return modernToolBarPanel;
    case quint32(CE_PopupPanel):
        return modernPopupPanel;
    case quint32(CE_ColorButton):
        return modernColorButton;
    case quint32(CE_HeaderTab):
        return modernHeaderTab;
    default:
        return nullptr;
    }
}

}  // namespace

void ModernStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    // Built before the null check, so it lives until drawControl returns and covers the fallback
    // call too.
    const FakeDisabledScope fakeDisabled(option, widget);
    if (!option || !painter)
        return;
    const ControlDrawer draw = modernDrawer(element);
    // The same resolved widget goes to the drawer and to the fallback, so both see the widget that
    // widgetForElement picked.
    const QWidget* drawnFor = widgetForElement(element, fakeDisabled, widget);
    // A drawer returns false when it declines the element, for example when the option is not of
    // its type, and the element then falls through to OrvelStyle.
    if (draw && draw(DrawContext(this, option, painter, drawnFor)))
        return;
    OrvelStyle::drawControl(element, option, painter, drawnFor);
}

}  // namespace Orvel::Style
