/*
 * Passes a sub-control rectangle request straight to QCommonStyle, skipping the style's own
 * subControlRect overrides. For scroll bars and sliders with a slider option, Qt is handed the
 * copy made by qtSafeSliderOption instead of the caller's option. Every other case goes through
 * unchanged.
 */
#include "orvellib/style/complex/ComplexControls.h"
#include "orvellib/style/complex/SliderRange.h"
#include "orvellib/style/OrvelStyle.h"

#include <QStyleOptionSlider>

namespace Orvel::Style::Complex {

QRect commonSubControlRect(const OrvelStyle* style, QStyle::ComplexControl control,
                           const QStyleOptionComplex* option, QStyle::SubControl sub, const QWidget* widget)
{
    if (control == QStyle::CC_ScrollBar || control == QStyle::CC_Slider) {
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            // A local copy, so the caller's option is left untouched.
            const QStyleOptionSlider safe = qtSafeSliderOption(*slider);
            return style->QCommonStyle::subControlRect(control, &safe, sub, widget);
        }
    }
    return style->QCommonStyle::subControlRect(control, option, sub, widget);
}

}  // namespace Orvel::Style::Complex
