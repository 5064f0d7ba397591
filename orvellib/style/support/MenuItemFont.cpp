/*
 * Derives a menu item's font from its option, with bold weight for the default item only.
 */
#include "orvellib/style/support/MenuItemFont.h"

#include <QStyleOptionMenuItem>

namespace Orvel::Style {

QFont menuItemTextFont(const QStyleOptionMenuItem& item)
{
    QFont font = item.font;
    if (item.menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setWeight(QFont::Bold);
    return font;
}

}  // namespace Orvel::Style
