/*
 * Looks up extended colours by id in a style's map, falling back to the caller's colour.
 */
#include "orvellib/style/support/ExtendedColor.h"

#include "orvellib/style/OrvelStyle.h"

#include <QApplication>

namespace Orvel::Style {

QColor lookupExtendedColor(const ExtendedColorMap& map, int id, const QColor& fallback)
{
    const auto found = map.constFind(id);
    return found == map.constEnd() ? fallback : QColor::fromRgba(*found);
}

QColor extendedColor(int id, const QColor& fallback)
{
    // qobject_cast yields null when the application style is not an OrvelStyle, so any other style
    // gets the fallback.
    const auto* style = qobject_cast<const OrvelStyle*>(QApplication::style());
    return style ? lookupExtendedColor(*style->extendedPalette(), id, fallback) : fallback;
}

}  // namespace Orvel::Style
