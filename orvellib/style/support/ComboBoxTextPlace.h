#pragma once

#include "orvellib/style/support/ScaledValues.h"

#include <algorithm>

// Where a combo box's text lies inside its edit field. The label that draws
// the text, the line edit of an editable box and the size the box asks for
// all read these, so the size always leaves the room the text is given.
namespace Orvel::Style::ComboBoxTextPlace {

// The two ways the levels draw a combo box's label.
enum class Label {
    // Left-aligned, one pixel inside the edit field on either side.
    Classic,
    // Centred, or left-aligned for a "leftTextAlign" box, moved right by
    // labelShift pixels.
    Modern,
};

// The classic label keeps this many pixels of the edit field on either side
// of its text.
inline constexpr int classicLabelInset = 1;

// How far the modern label moves its text right within the edit field: one
// pixel, and four more for a "leftTextAlign" box.
inline int labelShift(bool leftAligned)
{
    return 4 * int(leftAligned) + 1;
}

// Qt's line edit keeps this many pixels on either side of its text.
inline constexpr int qtLineEditMargin = 2;

// What the line edit of an editable box adds on either side of its text, so
// that the text starts 2 pixels at the scale inside the edit field: nothing
// at scale 1, two more pixels at scale 2.
inline int extraLineEditMargin(double scale)
{
    return std::max(0, Scaled::trunc(qtLineEditMargin, scale) - qtLineEditMargin);
}

}  // namespace Orvel::Style::ComboBoxTextPlace
