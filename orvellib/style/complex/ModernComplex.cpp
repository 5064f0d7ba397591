/*
 * Dispatches ModernStyle's complex controls. drawComplexControl looks up a modern drawer, matching
 * Qt's own controls first and then the family's own controls by their numeric value. It falls back
 * to OrvelStyle::drawComplexControl when there is no drawer or the drawer returns false.
 * subControlRect handles only spin boxes, combo boxes, scroll bars and sliders itself; every other
 * control goes to OrvelStyle::subControlRect, which applies the classic rules, including the group
 * box's.
 */
#include "orvellib/style/ModernStyle.h"

#include "orvellib/style/complex/ComplexControls.h"
#include "orvellib/style/complex/OwnComplexControls.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/FakeDisabledScope.h"

#include <QStyleOptionComplex>

namespace Orvel::Style {
namespace {

using namespace Complex;

ComplexDrawer modernDrawer(QStyle::ComplexControl control)
{
    switch (control) {
    case QStyle::CC_SpinBox:
        return modernSpinBox;
    case QStyle::CC_ComboBox:
        return modernComboBox;
    case QStyle::CC_ScrollBar:
        return modernScrollBar;
    case QStyle::CC_Slider:
        return modernSlider;
    case QStyle::CC_ToolButton:
        return modernToolButton;
    default:
        break;
    }
    // The family's own control ids fall outside QStyle::ComplexControl's listed values, so they
    // are matched on the raw number.
    switch (quint32(control)) {
    case quint32(CC_IconButton):
        return modernIconButton;
    case quint32(CC_DockAreaSeparators):
        return modernDockSeparators;
    case quint32(CC_DockAreaFrame):
        return modernDockAreaFrame;
    case quint32(CC_FloatingDockFrame):
        return modernFloatingDockFrame;
    case quint32(CC_DockTitleBar):
        return modernDockTitleBar;
    case quint32(CC_ColorSelector):
        return modernColorSelector;
    case quint32(CC_SmallColorSelector):
        return modernSmallColorSelector;
    case quint32(CC_ColorComponentSlider):
        return modernColorComponentSlider;
    case quint32(CC_RangeSlider):
        return modernRangeSlider;
    default:
        return nullptr;
    }
}

// The controls whose sub-controls this level places itself; what it does not
// place is Qt's rectangle, not the classic level's.
bool placesOwnControl(QStyle::ComplexControl control)
{
    switch (control) {
    case QStyle::CC_SpinBox:
    case QStyle::CC_ComboBox:
    case QStyle::CC_ScrollBar:
    case QStyle::CC_Slider:
        return true;
    default:
        return false;
    }
}

SubControlRule modernRule(QStyle::ComplexControl control)
{
    switch (control) {
    case QStyle::CC_SpinBox:
        return Complex::modernSpinBoxRect;
    case QStyle::CC_ComboBox:
        return Complex::modernComboBoxRect;
    case QStyle::CC_ScrollBar:
        return Complex::modernScrollBarRect;
    case QStyle::CC_Slider:
        return Complex::modernSliderRect;
    default:
        return nullptr;
    }
}

}  // namespace

void ModernStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const FakeDisabledScope fakeDisabled(option, widget);
    if (!option || !painter)
        return;
    const ComplexDrawer draw = modernDrawer(control);
    // A drawer that returns false hands the control on to the classic level.
    if (draw && draw(DrawContext(this, option, painter, widget)))
        return;
    OrvelStyle::drawComplexControl(control, option, painter, widget);
}

QRect ModernStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                  const QWidget* widget) const
{
    if (!placesOwnControl(control))
        return OrvelStyle::subControlRect(control, option, sub, widget);
    // Computed first so it serves as the fallback when the rule returns no rectangle for this
    // sub-control.
    const QRect common = commonSubControlRect(this, control, option, sub, widget);
    const SubControlRule rule = modernRule(control);
    return rule ? rule(this, option, sub, widget).value_or(common) : common;
}

}  // namespace Orvel::Style
