#pragma once

#include "AeHostOptions.h"
#include "EffectInstance.h"

#include "hostapi/ae/Effect.h"

#include <cstdint>

namespace Pentimor::AeTestHost {

// The records the host fills for a command, as After Effects fills them.

// The host's own suites and callbacks that in_data carries.
struct HostCallbacks {
    SPBasicSuite* basic;
    PF_InteractCallbacks inter;
    PF_UtilCallbacks* utils;
};

// in_data of a command of `instance`: the host's id and interface version,
// the instance's effect reference and parameter count, its layer's
// full-resolution size and the downsampling of the options (for every
// command, not only for rendering), the area `extent` of the layer at render
// resolution, the time of the instance's next frame and the global data.
PF_InData hostInData(const AeHostOptions& options, const HostCallbacks& callbacks, EffectInstance& instance,
                     std::int32_t numParams, const PF_Rect& extent, PF_Handle globalData);

// A layer of width x height pixels whose rows start rowBytes apart at `data`.
PF_LayerDef hostLayer(int width, int height, std::int64_t rowBytes, void* data, PF_WorldFlags flags);

// The size of a full-resolution extent of `size` pixels rendered at 1/downsample.
int renderedSize(int size, int downsample);

// The layer's whole area.
PF_Rect layerArea(int width, int height);

}  // namespace Pentimor::AeTestHost
