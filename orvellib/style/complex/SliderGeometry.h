#pragma once

#include <QRect>
#include <QSize>
#include <QStyle>

#include <optional>

namespace Orvel::Style {

// What lays out a slider: the option's values and the style's sizes.
struct SliderLayoutInput {
    QRect rect;
    Qt::Orientation orientation = Qt::Horizontal;
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    bool upsideDown = false;
    int thickness = 0;         // the handle across the slider
    int controlThickness = 0;  // the groove across the slider
    int length = 0;            // the handle along the slider
    int tickOffset = 0;
    bool ticksAbove = false;  // ticks on the upper or left side
    int available = 0;        // the handle's travel
    QSize natural;            // the style's size for the slider (classic level)
};

// The classic level's rectangle: the slider centred across its thickness,
// the groove and the handle moved past the upper or left tick row when there
// is one (ticks only below or right keep them at the edge, so those ticks
// stay inside the slider). Empty for sub-controls the level leaves to Qt.
// Never mirrored.
std::optional<QRect> classicSliderRect(const SliderLayoutInput& input, QStyle::SubControl sub);

// The modern level's rectangle: a band of the slider thickness along the top
// or left edge as the groove, and a square handle of the control thickness.
std::optional<QRect> modernSliderRect(const SliderLayoutInput& input, QStyle::SubControl sub);

}  // namespace Orvel::Style
