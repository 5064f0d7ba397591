#pragma once

#include <cstdint>
#include <vector>

namespace Pentimor::Filter {

// The bristles of the stroke being made. Created once per FilterCore call and
// resized for every stroke; a vector keeps its capacity when it shrinks, so the
// arrays only allocate when a stroke has more bristles than any before.
struct BristleArrays
{
    std::vector<std::int32_t> side;   // 0 inactive, +1 / -1 the side of the stroke's axis
    std::vector<float> x;             // start column
    std::vector<float> y;             // start row
    std::vector<float> sampledColour; // R, G, B per bristle, 0..255
    std::vector<float> paintColour;   // R, G, B per bristle after jitter

    void resize(int count)
    {
        const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
        side.resize(n);
        x.resize(n);
        y.resize(n);
        sampledColour.resize(3 * n);
        paintColour.resize(3 * n);
    }
};

} // namespace Pentimor::Filter
