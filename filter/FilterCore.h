#pragma once

#include <cstdint>

namespace Pentimor::Filter {

struct FilterSettings;
struct StrokeCounts;

// Repaints one frame as an oil painting made of simulated brush strokes,
// composited over white. Pixels are four bytes, alpha, red, green, blue, rows
// packed without padding (the row-byte arguments and reserved are not
// consulted). src and dst may be the same buffer. Frames narrower or lower than
// 10 pixels are copied unchanged, frames without pixels left alone. Settings
// the filter cannot use safely are first brought to safe values
// (guardFilterSettings). Safe to call on several threads at once.
// Returns true; a failed allocation throws std::bad_alloc after every plane has
// been released.
bool FilterCore(const std::int32_t dims[2], const std::uint8_t *src, std::int32_t srcRowBytes,
                std::uint8_t *dst, std::int32_t dstRowBytes, std::int32_t reserved,
                const FilterSettings *settings);

// FilterCore that also adds the work counters of its stroke stages to counts
// and paints strokes on strokeWorkers threads besides its own (0: paints
// every stroke itself; negative: defaultStrokeWorkers, as far as the cores
// other calls leave free allow; the picture is the same).
bool FilterCoreCounted(const std::int32_t dims[2], const std::uint8_t *src, std::uint8_t *dst,
                       const FilterSettings *settings, StrokeCounts &counts, int strokeWorkers);

// The stroke painting threads FilterCore uses for a frame when the cores are
// free: none for small frames, else one per further core.
int defaultStrokeWorkers(int width, int height);

} // namespace Pentimor::Filter

// Callers outside the filter name its entry point without the namespace.
using Pentimor::Filter::FilterCore;
