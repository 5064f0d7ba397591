#include "RendersAtOnce.h"

#include <algorithm>

namespace Pentimor::OfxTestHost {
namespace {

// Every frame in flight holds its source and painted pictures and the
// filter's working copies; past this many pixels in flight at once the gain
// is gone and only memory grows (about 6 frames of 1920 x 1080).
constexpr std::int64_t kMostPixelsInFlight = 6 * 1920 * 1080;
constexpr int kMostRendersAtOnce = 64;

}  // namespace

int defaultRendersAtOnce(int usableCores, std::int64_t framePixels)
{
    const std::int64_t bySize = framePixels > 0 ? kMostPixelsInFlight / framePixels : kMostRendersAtOnce;
    return int(std::clamp<std::int64_t>(std::min<std::int64_t>(usableCores, bySize), 1, kMostRendersAtOnce));
}

}  // namespace Pentimor::OfxTestHost
