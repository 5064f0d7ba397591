#pragma once

// The contrasts (relative luminance ratios, Contrast.h) the legibility tests
// hold every style to. docs/adding-a-style.md states the same numbers for the
// author of a new style.
namespace LegibilityRules {

// An icon or a control's picture on what it is drawn on.
inline constexpr double icon = 3.0;
// Text on what it is drawn on, lit or selected text too.
inline constexpr double text = 4.5;
// Disabled text on the window, the view and the buttons; a selection in a
// disabled view against the view.
inline constexpr double disabled = 2.0;
// A selected row's highlight against the view's Base.
inline constexpr double selectionFromBase = 2.0;
// A lit menu-bar item's fill against black, so that it never reads as a
// black hole in the bar.
inline constexpr double litFillFromBlack = 1.4;

}  // namespace LegibilityRules
