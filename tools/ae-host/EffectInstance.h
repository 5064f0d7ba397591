#pragma once

#include "HostParameters.h"

#include "hostapi/ae/Effect.h"

#include <cstdint>
#include <vector>

namespace Pentimor::AeTestHost {

// One application of the effect to a layer: the effect reference the host
// gives it, its own parameters, the size of its layer and the frames it has
// rendered.
class EffectInstance {
public:
    explicit EffectInstance(int number)
        : number_(number)
    {
    }
    EffectInstance(const EffectInstance&) = delete;
    EffectInstance& operator=(const EffectInstance&) = delete;

    // 1 for the first instance of a host.
    int number() const { return number_; }
    // The opaque reference in in_data that names this instance in callbacks.
    PF_ProgPtr effectRef() { return reinterpret_cast<PF_ProgPtr>(this); }

    HostParameters& parameters() { return parameters_; }

    // The full-resolution size of the layer the effect is applied to.
    int sourceWidth = 0;
    int sourceHeight = 0;
    // The frame rendered next (its time in frames).
    std::int32_t frame = 0;
    // The host indices whose values the last USER_CHANGED_PARAM changed.
    std::vector<std::int32_t> lastChanged;

private:
    int number_;
    HostParameters parameters_;
};

}  // namespace Pentimor::AeTestHost
