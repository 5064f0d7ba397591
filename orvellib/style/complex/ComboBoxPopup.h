#pragma once

#include <QRect>

class QStyleOptionComboBox;
class QWidget;

namespace Orvel::Style {

class OrvelStyle;

// The rectangle a combo box's popup list opens in (SC_ComboBoxListBoxPopup):
// the box's own rectangle, made wider where the list's widest row does not
// fit in it as the row is drawn. A menu-like popup (SH_ComboBox_Popup) draws
// its rows as menu items, with a check column before the text, and is as
// wide as the same item in a menu; a plain list's row is as wide as its
// delegate asks. Qt widens a menu-like popup after asking, by as much as the
// box is narrower than its size for the widest item's text; the rectangle
// leaves that part to Qt, so the list is never wider than its rows need nor
// narrower than its box. It grows towards the end of the text: to the right,
// or to the left for a right-to-left box. Without a combo box or before its
// list exists, the box's rectangle.
QRect comboBoxPopupRect(const OrvelStyle* style, const QStyleOptionComboBox& option, const QWidget* widget);

}  // namespace Orvel::Style
