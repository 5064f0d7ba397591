/*
 * Records each geometry a main window item is given before passing it on, for
 * mainWindowItemGeometry to read back.
 */
#include "orvellib/gui/MainWindowItem.h"

namespace Orvel::GUI {

MainWindowItem::MainWindowItem(QWidget* widget)
    : QWidgetItem(widget)
{
}

void MainWindowItem::setGeometry(const QRect& rect)
{
    itemGeometry = rect;
    QWidgetItem::setGeometry(rect);
}

QRect mainWindowItemGeometry(const MainWindowItem& item)
{
    return item.itemGeometry;
}

}  // namespace Orvel::GUI
