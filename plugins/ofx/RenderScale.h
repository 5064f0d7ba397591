#pragma once

#include <cstdint>

namespace Pentimor::OFX {

// A sampling fraction of a render request: the share of the full resolution
// the host renders at along one axis.
struct SampleFraction {
    std::int32_t numerator = 1;
    std::uint32_t denominator = 1;
};

// The fraction of a host's render scale (kOfxImageEffectPropRenderScale along
// one axis): the closest fraction with a denominator up to 65536, exact for
// the scales hosts use (1, 1/2, 1/3, 1/4, ...). A scale that is not a
// positive finite number gives 1/1; scales beyond the range of such fractions
// are held to 1/65536 and 65536/1.
SampleFraction sampleFractionOfScale(double scale);

}  // namespace Pentimor::OFX
