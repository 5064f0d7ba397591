#pragma once

#include <cstdint>

namespace Pentimor::OfxTestHost {

// How many frames of a sequence ofx-host paints at once when not told: from
// the cores the process may use and the pixels of its largest frame. A frame
// keeps only part of the cores busy (the filter's stages that run on one
// thread), so frames painted together fill the rest; the render application
// hands out its cores among them, so more frames than cores would only add
// memory.
int defaultRendersAtOnce(int usableCores, std::int64_t framePixels);

}  // namespace Pentimor::OfxTestHost
