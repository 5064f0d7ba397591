#pragma once

#include <QStyleOptionSlider>

namespace Orvel::Style {

// The offset in pixels of value along a slider's travel of span pixels, for
// the range minimum … maximum: (value − minimum) × span / (maximum − minimum)
// rounded half up, or truncated as QStyle::sliderPositionFromValue does for a
// range above INT_MAX / 4096 (524,287), counted from the far end when
// upsideDown. A value outside the range counts as the nearer end of it; an
// empty range, a maximum below the minimum or a span of 0 or less gives 0.
// The arithmetic is 64-bit, so it holds for every pair of ints and every
// span; wherever the 32-bit arithmetic of QStyle::sliderPositionFromValue
// neither wraps nor divides by zero, the pixel is the same as that one's.
int sliderPixelOffset(int minimum, int maximum, int value, int span, bool upsideDown = false);

// The slider option as Qt's common style may be given it (scroll bars and
// sliders alike). Qt divides by the range plus the page step, and by twice
// the range, in 32-bit unsigned arithmetic, which wraps to 0 for the whole
// int range with page step 1, for a range of exactly 2^31 or for a maximum
// below the minimum. The copy keeps max >= min (a maximum below the minimum
// becomes the minimum, as QAbstractSlider's setRange does), a page step of at
// least 0, and a range max - min that fits an int: a wider range is halved
// together with the position, value and steps, so the slider keeps its
// place. Then range + page step lies between 1 and 2^32 - 2 and twice the
// range below 2^32.
QStyleOptionSlider qtSafeSliderOption(const QStyleOptionSlider& option);

}  // namespace Orvel::Style
