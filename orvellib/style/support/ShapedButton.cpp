/*
 * Stores a button's shape, icon name and icon size as dynamic properties and sets its icon.
 */
#include "orvellib/style/support/ShapedButton.h"

#include "orvellib/style/resources/IconByPrefix.h"
#include "orvellib/style/WidgetProperties.h"

#include <QAbstractButton>
#include <QVariant>

namespace Orvel::Style {

void setupShapedButton(QAbstractButton* button, const char* iconPrefix, const char* shapeName, const QSize& size)
{
    button->setProperty(WidgetProperty::shape, QString::fromUtf8(shapeName));
    button->setProperty(WidgetProperty::icon, QString::fromUtf8(iconPrefix));
    // A size without positive width and height leaves any earlier iconSize property in place, but
    // iconByPrefix still receives it.
    if (size.width() > 0 && size.height() > 0)
        button->setProperty(WidgetProperty::iconSize, size);
    button->setIcon(iconByPrefix(QString::fromUtf8(iconPrefix), size));
}

}  // namespace Orvel::Style
