#include "orvellib/style/OrvelStyle.h"

#include <QStyleOptionSlider>

namespace Orvel::Style {

// The scroll-bar slider and the slider handle overlap the pages and the
// groove, so they are tested first; everything else is Qt's order.
QStyle::SubControl OrvelStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                     const QPoint& point, const QWidget* widget) const
{
    if (qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        if (control == CC_ScrollBar) {
            if (subControlRect(control, option, SC_ScrollBarSlider, widget).contains(point))
                return SC_ScrollBarSlider;
        } else if (control == CC_Slider) {
            for (const SubControl sub : {SC_SliderHandle, SC_SliderGroove}) {
                const QRect rect = subControlRect(control, option, sub, widget);
                if (rect.isValid() && rect.contains(point))
                    return sub;
            }
        }
    }
    return QCommonStyle::hitTestComplexControl(control, option, point, widget);
}

}  // namespace Orvel::Style
