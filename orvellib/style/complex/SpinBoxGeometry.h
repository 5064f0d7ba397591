#pragma once

#include <QRect>
#include <QStyle>

namespace Orvel::Style {

// What lays out a spin box: the option's values, the frame width and the
// style's scale.
struct SpinBoxLayoutInput {
    QRect rect;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    int frameWidth = 1;
    double scale = 1.0;
    bool buttons = true;     // classic level: false for NoButtons
    bool downArrow = false;  // modern level: the single down-arrow area
};

// The classic level's rectangle of a sub-control: two stacked step buttons
// at the right end (none without buttons) and the edit field beside them,
// mirrored for a right-to-left box.
QRect classicSpinBoxRect(const SpinBoxLayoutInput& input, QStyle::SubControl sub);

// The modern level's rectangle: no step buttons, or one down-arrow square at
// the right end. Without the arrow both step buttons are empty, so clicks on
// the frame neither step the value nor show a button's hover state.
QRect modernSpinBoxRect(const SpinBoxLayoutInput& input, QStyle::SubControl sub);

}  // namespace Orvel::Style
