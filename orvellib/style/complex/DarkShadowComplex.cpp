/*
 * Gives ModernDarkShadow its complex-control drawing and its sub-control rectangles.
 * drawComplexControl looks up a drawer for the control, checking Qt's controls first and then the
 * style's own control numbers. It falls back to ModernStyle when no drawer exists or the drawer
 * returns false. Only group boxes get their own rectangles here, and every other rectangle is left
 * to ModernStyle.
 */
#include "orvellib/style/ModernDarkShadow.h"

#include "orvellib/style/complex/ComplexControls.h"
#include "orvellib/style/complex/OwnComplexControls.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/FakeDisabledScope.h"

#include <QStyleOptionComplex>

namespace Orvel::Style {
namespace {

using namespace Complex;

// The style's own control numbers are compared as quint32 in a second switch, after Qt's named
// controls. A null result means this level has no own drawer for the control.
ComplexDrawer darkShadowDrawer(QStyle::ComplexControl control)
{
    switch (control) {
    case QStyle::CC_SpinBox:
        return darkShadowSpinBox;
    case QStyle::CC_ComboBox:
        return darkShadowComboBox;
    case QStyle::CC_ScrollBar:
        return darkShadowScrollBar;
    case QStyle::CC_Slider:
        return darkShadowSlider;
    case QStyle::CC_ToolButton:
        return darkShadowToolButton;
    default:
        break;
    }
    switch (quint32(control)) {
    case quint32(CC_DockAreaSeparators):
        return darkShadowDockSeparators;
    case quint32(CC_DockAreaFrame):
        return darkShadowDockAreaFrame;
    case quint32(CC_FloatingDockFrame):
        return darkShadowFloatingDockFrame;
    case quint32(CC_DockTitleBar):
        return darkShadowDockTitleBar;
    case quint32(CC_ColorComponentSlider):
        return darkShadowColorComponentSlider;
    case quint32(CC_RangeSlider):
        return darkShadowRangeSlider;
    default:
        return nullptr;
    }
}

}  // namespace

void ModernDarkShadow::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const
{
    // Constructed before the null check, so its scope covers the drawer and the ModernStyle
    // fallback alike.
    const FakeDisabledScope fakeDisabled(option, widget);
    if (!option || !painter)
        return;
    const ComplexDrawer draw = darkShadowDrawer(control);
    // All of the dark shadow complex drawers named in the switch return true, so for them the
    // fallback runs only when no drawer is found.
    if (draw && draw(DrawContext(this, option, painter, widget)))
        return;
    ModernStyle::drawComplexControl(control, option, painter, widget);
}

QRect ModernDarkShadow::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                       const QWidget* widget) const
{
    // Group boxes skip ModernStyle::subControlRect entirely. Qt's common rectangle is worked out
    // first and used whenever darkShadowGroupBoxRect leaves the sub-control empty.
    if (control == CC_GroupBox) {
        const QRect common = commonSubControlRect(this, control, option, sub, widget);
        return darkShadowGroupBoxRect(this, option, sub, widget).value_or(common);
    }
    return ModernStyle::subControlRect(control, option, sub, widget);
}

}  // namespace Orvel::Style
