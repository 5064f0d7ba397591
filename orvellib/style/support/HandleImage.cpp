/*
 * Loads handle images with a fallback folder and recolours their colour tables in place.
 */
#include "orvellib/style/support/HandleImage.h"

#include "orvellib/style/resources/IconByPrefix.h"
#include "orvellib/style/support/StyleDrawing.h"

#include <QColor>

namespace Orvel::Style {

QImage handleImage(const char* name)
{
    const QString file = QString::fromLatin1(name);
    QImage image(resourceFilePath(file));
    if (image.isNull())
        image.load(QStringLiteral(":/Styles/OrvelStyle/") + file);
    return image;
}

void recolourHandle(QImage& image, const QColor& shadow, const QColor& light)
{
    // Colour-table entries 1 to 3 are replaced, so at least four are needed; entry 0 stays as it
    // is. Entry 2 mixes shade and light half and half and keeps the shade's alpha of 170.
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() < 4)
        return;
    QColor shade = shadow;
    shade.setAlpha(170);
    image.setColor(1, shade.rgba());
    image.setColor(2, mixColors(shade, light, 50).rgba());
    image.setColor(3, light.rgba());
}

}  // namespace Orvel::Style
