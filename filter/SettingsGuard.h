#pragma once

namespace Pentimor::Filter {

struct FilterSettings;

// The settings as the filter can use them safely. Only values that would crash,
// read out of bounds or give undefined results are brought to their nearest
// safe value; every other value is returned unchanged:
// - NaN in a float field becomes the low end of the field's mapped range;
// - hairThickness and spread at or below 0 become their low ends (0.5, 0.25);
// - medianRadius below 0 becomes 0, above 255 becomes 255;
// - seed is kept where (int)(seed + 10) is defined;
// - deformDetail below 2 becomes 2 while the deformation is on.
FilterSettings guardFilterSettings(const FilterSettings &settings);

} // namespace Pentimor::Filter
