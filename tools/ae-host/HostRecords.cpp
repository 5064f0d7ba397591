/*
 * Fills the After Effects in_data and layer records the host hands a plug-in with a command. Time
 * is counted in frames: with a step of 1 and a scale of 25, frame n lies at n/25 seconds, and
 * total_time holds one step per picture.
 */
#include "HostRecords.h"

#include <algorithm>
#include <cstdint>

namespace Pentimor::AeTestHost {

namespace {

// Frames of a 25 frames-per-second composition, one time step each.
constexpr A_long kTimeStep = 1;
constexpr A_u_long kTimeScale = 25;

// Packs the characters into one integer with the first character in the high byte, so "ABCD" gives
// 0x41424344; in a longer text only the last four characters survive the shifts.
std::int32_t fourCharCode(const std::string& text)
{
    std::uint32_t code = 0;
    for (const char c : text)
        code = code << 8 | static_cast<std::uint8_t>(c);
    return static_cast<std::int32_t>(code);
}

}  // namespace

PF_InData hostInData(const AeHostOptions& options, const HostCallbacks& callbacks, EffectInstance& instance,
                     std::int32_t numParams, const PF_Rect& extent, PF_Handle globalData)
{
    PF_InData in {};
    in.inter = callbacks.inter;
    in.utils = callbacks.utils;
    in.effect_ref = instance.effectRef();
    in.quality = PF_Quality_HI;
    in.version = PF_SpecVersion {static_cast<A_short>(options.specMajor), static_cast<A_short>(options.specMinor)};
    in.appl_id = fourCharCode(options.applId);
    in.num_params = numParams;
    // Frame 3, for example, gives current_time 3, which is 3/25 second.
    in.current_time = instance.frame * kTimeStep;
    in.time_step = kTimeStep;
    in.total_time = static_cast<A_long>(options.pictures.size()) * kTimeStep;
    in.local_time_step = kTimeStep;
    in.time_scale = kTimeScale;
    in.field = PF_Field_FRAME;
    in.width = instance.sourceWidth;
    in.height = instance.sourceHeight;
    in.extent_hint = extent;
    // A downsample of 2 gives the scale 1/2, applied to both axes.
    in.downsample_x = PF_RationalScale {1, static_cast<A_u_long>(options.downsample)};
    in.downsample_y = in.downsample_x;
    in.pixel_aspect_ratio = PF_RationalScale {1, 1};
    in.global_data = globalData;
    in.pica_basicP = callbacks.basic;
    return in;
}

PF_LayerDef hostLayer(int width, int height, std::int64_t rowBytes, void* data, PF_WorldFlags flags)
{
    PF_LayerDef layer {};
    layer.world_flags = flags;
    layer.data = static_cast<PF_PixelPtr>(data);
    layer.rowbytes = static_cast<A_long>(rowBytes);
    layer.width = width;
    layer.height = height;
    // The hint covers the whole layer.
    layer.extent_hint = layerArea(width, height);
    layer.pix_aspect_ratio = PF_RationalScale {1, 1};
    return layer;
}

int renderedSize(int size, int downsample)
{
    // Rounds down but never below 1: 5 pixels at 2 give 2, and 1 pixel at 4 gives 1; a downsample
    // of 1 or less, or a size of 0 or less, leaves the size unchanged.
    return downsample > 1 && size > 0 ? std::max(1, size / downsample) : size;
}

PF_Rect layerArea(int width, int height)
{
    // PF_Rect is left, top, right, bottom, so the right edge equals the width.
    return PF_Rect {0, 0, width, height};
}

}  // namespace Pentimor::AeTestHost
