/*
 * Sets the application font's pixel size from a stored unscaled size and the style scale.
 */
#include "orvellib/style/support/FontSizeScaled.h"

#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/WidgetProperties.h"

#include <QApplication>
#include <QFont>
#include <QObject>

namespace Orvel::Style {

void applyFontSizeScaled(QObject* application)
{
    if (!application)
        return;
    // The default is stored on first use, so later calls and other readers of the property see 12.
    if (!application->property(WidgetProperty::fontSizeScaled).isValid())
        application->setProperty(WidgetProperty::fontSizeScaled, defaultFontPixelSize);
    const int size = application->property(WidgetProperty::fontSizeScaled).toInt();
    const int pixels = int(styleScale() * size);
    // Example: a stored 12 at scale 1.5 gives 18 pixels. A product of zero or less leaves the font
    // as it is.
    if (pixels <= 0)
        return;
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    QApplication::setFont(font);
}

}  // namespace Orvel::Style
