#pragma once

class QAbstractItemView;
class QComboBox;

namespace Orvel::Style {

class OrvelStyle;

// The widest row of a combo box's plain popup list (an editable box's) as
// the list's delegate sizes it. Asking the delegate for every row costs more
// than the rest of an opening, so the answer is kept with the list between
// openings until the model reports a change (rows in, out or moved, data, a
// new layout or a reset), the delegate asks for new size hints, or something
// the sizes depend on is no longer what it was: the model, root and column,
// the delegate, the list's font and icon size, the style and its scale. A
// list view lays its rows out on the same changes.
int widestListRow(const OrvelStyle* style, const QComboBox& box, const QAbstractItemView& list);

}  // namespace Orvel::Style
