#pragma once

#include <QFont>

class QStyleOptionMenuItem;

namespace Orvel::Style {

// The font a menu item's text is drawn and measured in: the option's font,
// bold for the default item. A painter takes whatever this font leaves unset
// from the font of the widget it paints on (QPainter::setFont resolves it
// against the device's font), so whoever measures the text as it will be
// drawn resolves it against that widget's font too.
QFont menuItemTextFont(const QStyleOptionMenuItem& item);

}  // namespace Orvel::Style
