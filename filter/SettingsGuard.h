#pragma once

namespace Pentimor::Filter {

struct FilterSettings;

// The settings as the filter can use them safely. Only values that would crash,
// read out of bounds or give undefined results are brought to their nearest
// safe value; every other value is returned unchanged:
// - NaN or infinity in a float field becomes the low end of the field's
//   mapped range;
// - hairThickness and spread at or below 0 become their low ends (0.5, 0.25);
// - medianRadius below 0 becomes 0, above 255 becomes 255;
// - seed is kept where (int)(seed + 10) is defined;
// - deformDetail is held to 2..1024 while the deformation is on.
// The fields that set the amount of work are held to bounds far beyond any
// slider, so that one call's work stays bounded by the frame size: lengthFactor
// to 0..100, strokeThickness to 0..1000, strokeLength to 0..5000,
// minStrokeLength to at least 0, hairThickness to 0.05..1000 and hairDensity
// to 0..100.
FilterSettings guardFilterSettings(const FilterSettings &settings);

} // namespace Pentimor::Filter
