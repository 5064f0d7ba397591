#pragma once

#include <QRect>
#include <QStyle>

#include <optional>

namespace Orvel::Style {

// What lays out a scroll bar: the option's values and the style's sizes.
struct ScrollBarLayoutInput {
    QRect rect;
    Qt::Orientation orientation = Qt::Horizontal;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool enabled = true;
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    int pageStep = 0;
    bool upsideDown = false;
    int extent = 0;           // arrow-button size (classic level)
    int sliderMin = 0;        // minimum slider length
    bool scrollOver = false;  // classic add-line button one pixel longer
};

// The slider length for a track of maxLen pixels. A range of 2^30 or more
// gives the minimum length; the proportion is computed in 64 bits, and a
// negative page step or track counts as 0, so no input can wrap or divide by
// zero.
int scrollBarSliderLength(int minimum, int maximum, int pageStep, int maxLen, int sliderMin);

// The classic level's rectangle of a sub-control: arrow buttons at both ends,
// the pages meeting in the middle of the slider. Empty for sub-controls the
// level leaves to Qt (first, last and any other).
std::optional<QRect> classicScrollBarRect(const ScrollBarLayoutInput& input, QStyle::SubControl sub);

// The modern level's rectangle: no arrow buttons, the slider (inset by one
// pixel across the bar) runs over the whole length, and the pages cover the
// track on either side of the slider's middle, so every point of an enabled
// bar hits the slider or a page.
std::optional<QRect> modernScrollBarRect(const ScrollBarLayoutInput& input, QStyle::SubControl sub);

}  // namespace Orvel::Style
