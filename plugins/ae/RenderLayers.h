#pragma once

#include "hostapi/ae/Layer.h"

#include <cstdint>
#include <string>

namespace Pentimor::AE {

constexpr std::int64_t kBytesPerPixel = 4;

// The input and output layers of a render with their pixel addresses.
struct RenderLayers {
    const PF_LayerDef* input;
    const PF_LayerDef* output;
    const std::uint8_t* inputBase;
    std::uint8_t* outputBase;
};

// Why the layers cannot be rendered (a size below 0, rows shorter than the
// frame's, an output smaller than the input, a missing pixel address); empty
// when they can. Deep layers are checked apart (isDeep).
std::string layerProblem(const RenderLayers& layers);

inline bool isDeep(const PF_LayerDef& layer)
{
    return (layer.world_flags & PF_WorldFlag_DEEP) != 0;
}

}  // namespace Pentimor::AE
