/*
 * Picks a drawer for each control element the dark-shadow style paints itself and falls back to
 * ModernStyle for the rest. drawControl looks the element up in darkShadowDrawer and swaps the
 * widget through widgetForElement. It calls ModernStyle::drawControl when no drawer exists or the
 * drawer returns false.
 */
#include "orvellib/style/ModernDarkShadow.h"

#include "orvellib/style/controls/ControlDrawers.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/primitives/PrimitiveFrames.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/FakeDisabledScope.h"

namespace Orvel::Style {
namespace {

using namespace Controls;

ControlDrawer darkShadowDrawer(QStyle::ControlElement element)
{
    switch (element) {
    case QStyle::CE_TabBarTabShape:
        return darkShadowTabShape;
    case QStyle::CE_MenuItem:
        return darkShadowMenuItem;
    case QStyle::CE_ScrollBarAddLine:
    case QStyle::CE_ScrollBarSubLine:
        return Primitives::drawNothing;
    case QStyle::CE_ScrollBarSlider:
        return darkShadowScrollBarSlider;
    case QStyle::CE_ComboBoxLabel:
        return modernComboBoxLabel;
    default:
        break;
    }
    // CE_ToolBarPanel, CE_PopupPanel and CE_HeaderTab are matched by integer value in a second
    // switch, after the first switch has found no QStyle element.
    switch (quint32(element)) {
    case quint32(CE_ToolBarPanel):
        return darkShadowToolBarPanel;
    case quint32(CE_PopupPanel):
        return darkShadowPopupPanel;
    case quint32(CE_HeaderTab):
        return darkShadowHeaderTab;
    default:
        return nullptr;
    }
}

}  // namespace

void ModernDarkShadow::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    // The scope is built before the null checks, so it exists even when the call returns early.
    const FakeDisabledScope fakeDisabled(option, widget);
    if (!option || !painter)
        return;
    const ControlDrawer draw = darkShadowDrawer(element);
    const QWidget* drawnFor = widgetForElement(element, fakeDisabled, widget);
    // A drawer that returns false, for example when the option is not the type it expects, lets
    // the base style draw the element instead.
    if (draw && draw(DrawContext(this, option, painter, drawnFor)))
        return;
    ModernStyle::drawControl(element, option, painter, drawnFor);
}

}  // namespace Orvel::Style
