/*
 * Loads a cursor image from the ":/cursors/" resources through pixmapFromFile and falls back to
 * the arrow cursor when loading fails.
 */
#include "orvellib/style/resources/StyleCursor.h"

#include "orvellib/style/resources/PixmapLoading.h"

namespace Orvel::Style {

QCursor styleCursor(const char* name, int hotX, int hotY, QSize size)
{
    QPixmap image;
    if (!pixmapFromFile(image, QLatin1String(":/cursors/") + QString::fromUtf8(name), size))
        return QCursor(Qt::ArrowCursor);
    return QCursor(image, hotX, hotY);
}

}  // namespace Orvel::Style
