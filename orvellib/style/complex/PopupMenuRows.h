#pragma once

class QAbstractItemView;
class QComboBox;

namespace Orvel::Style {

class OrvelStyle;

// What the rows of a combo box's menu-like popup (SH_ComboBox_Popup) need.
struct MenuRowsWidth {
    // The widest row as the style makes the same item in a menu (CT_MenuItem
    // for the text's reach in the font the row is drawn in).
    int widestRow = 0;
    // The widest item as Qt measures it before widening the popup: the
    // advance in the box's font, and the icon with the 4 pixels beside it.
    int widestQtItem = 0;
};

// Qt draws such a row through its menu delegate as a menu item (CE_MenuItem)
// whose option carries the item's own font (Qt::FontRole) or, for an item
// without one, the box's font. The painter takes what that font leaves unset
// from the list's font, as the row's text is measured here. Texts are
// measured once per font (the style's text extents); the style sizes one item
// per group of rows that differ only in their text.
MenuRowsWidth menuRowsWidth(const OrvelStyle* style, const QComboBox& box, const QAbstractItemView& list);

}  // namespace Orvel::Style
