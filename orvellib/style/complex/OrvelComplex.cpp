/*
 * Dispatches OrvelStyle's complex controls at the classic level. drawComplexControl uses a classic
 * drawer when one exists and accepts the control, and otherwise draws through QCommonStyle inside
 * a painter-state guard. subControlRect always computes the common rectangle and lets a classic
 * rule override it, for spin boxes, combo boxes, scroll bars, sliders and group boxes only.
 * ModernStyle reaches this code for every control it does not handle itself, which includes the
 * group box here.
 */
#include "orvellib/style/OrvelStyle.h"

#include "orvellib/style/complex/ComplexControls.h"
#include "orvellib/style/complex/OwnComplexControls.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/FakeDisabledScope.h"
#include "orvellib/style/support/PainterStateGuard.h"

#include <QStyleOptionComplex>

namespace Orvel::Style {
namespace {

using namespace Complex;

ComplexDrawer classicDrawer(QStyle::ComplexControl control)
{
    switch (control) {
    case QStyle::CC_SpinBox:
        return classicSpinBox;
    case QStyle::CC_ComboBox:
        return classicComboBox;
    case QStyle::CC_ScrollBar:
        return classicScrollBar;
    case QStyle::CC_Slider:
        return classicSlider;
    case QStyle::CC_GroupBox:
        // The modern table has no group box entry, so ModernStyle also draws group boxes through
        // this one.
        return groupBox;
    case QStyle::CC_ToolButton:
        return classicToolButton;
    default:
        break;
    }
    switch (quint32(control)) {
    case quint32(CC_IconButton):
        return classicIconButton;
    case quint32(CC_DockAreaSeparators):
        return classicDockSeparators;
    case quint32(CC_DockAreaFrame):
        return classicDockAreaFrame;
    case quint32(CC_FloatingDockFrame):
        return classicFloatingDockFrame;
    case quint32(CC_DockTitleBar):
        return classicDockTitleBar;
    case quint32(CC_ColorSelector):
        return classicColorSelector;
    case quint32(CC_SmallColorSelector):
        return classicSmallColorSelector;
    case quint32(CC_ColorComponentSlider):
        return classicColorComponentSlider;
    case quint32(CC_RangeSlider):
        return classicRangeSlider;
    default:
        return nullptr;
    }
}

SubControlRule classicRule(QStyle::ComplexControl control)
{
    switch (control) {
    case QStyle::CC_SpinBox:
        return Complex::classicSpinBoxRect;
    case QStyle::CC_ComboBox:
        return Complex::classicComboBoxRect;
    case QStyle::CC_ScrollBar:
        return Complex::classicScrollBarRect;
    case QStyle::CC_Slider:
        return Complex::classicSliderRect;
    case QStyle::CC_GroupBox:
        return classicGroupBoxRect;
    default:
        return nullptr;
    }
}

}  // namespace

void OrvelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const FakeDisabledScope fakeDisabled(option, widget);
    if (!option || !painter)
        return;
    const ComplexDrawer draw = classicDrawer(control);
    if (draw && draw(DrawContext(this, option, painter, widget)))
        return;
    // Qt's common drawing of some controls (the tool button's label) leaves
    // the painter's font changed.
    const PainterStateGuard guard(painter, true);
    QCommonStyle::drawComplexControl(control, option, painter, widget);
}

QRect OrvelStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                 const QWidget* widget) const
{
    const QRect common = commonSubControlRect(this, control, option, sub, widget);
    const SubControlRule rule = classicRule(control);
    // A rule that returns nullopt, or a control with no rule, yields the common rectangle.
    return rule ? rule(this, option, sub, widget).value_or(common) : common;
}

}  // namespace Orvel::Style
