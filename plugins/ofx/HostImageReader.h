#pragma once

#include "plugins/ofx/HostImage.h"
#include "plugins/ofx/PropertySet.h"

#include <optional>

namespace Pentimor::OFX {

// Depth and components of a fetched image; none for a value outside the
// lists (8-bit, 16-bit or float; RGB or RGBA).
std::optional<HostImage> readImageFormat(const PropertySet& image);

// Row bytes, bounds and data address into `image`; false when the host
// refuses one of them.
bool readImageLayout(const PropertySet& properties, HostImage& image);

}  // namespace Pentimor::OFX
