#pragma once

#include <QSize>

namespace Orvel::Style {

// The UI scale always lies in this range.
constexpr double minimumUIScale = 1.0;
constexpr double maximumUIScale = 3.0;

// The largest scale a virtual desktop of this size allows:
// min(height / 500, width / 900) within [1, 3], in quarters up to 2 and in
// halves above.
double screenFactor(const QSize& virtualDesktop);
// screenFactor of the primary screen's virtual desktop; 1 without a screen.
double screenFactor();

// A scale rounded to halves above 2 and to quarters up to 2.
double roundUIScale(double scale);

// The scale the application starts with when the user chose none: the
// logical DPI factor of the primary screen, never above the screen factor.
// Later calls never return more than earlier ones.
double defaultUIScale();
// One step of defaultUIScale: the limit remembered so far (the DPI factor at
// first) and the screen factor give the new limit (unrounded).
double nextUIScaleLimit(double limit, double screenFactor);

// A scale read from the settings made usable: not finite or not above 0 means
// the default; the result is within the screen factor and [1, 3].
double usableUIScale(double scale);

}  // namespace Orvel::Style
