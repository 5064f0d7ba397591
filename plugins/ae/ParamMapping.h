#pragma once

#include "hostapi/ae/ParamDef.h"

#include "plugins/common/DescriptionReader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Pentimor::AE {

// One entry of the render application's parameter description as a host
// parameter: the definition to add and the text its popup items, checkbox
// label or button label point to.
struct HostParam {
    PF_ParamDef def {};          // text pointer left null; see definition()
    std::string text;            // in the host's encoding
    std::int32_t id = -1;        // the entry's "id"
    bool popupCheckbox = false;  // a checkbox added as an "Off|On" popup
    std::string type;            // the entry's "type"

    // The definition with its text pointer at `text`, valid while this lives.
    PF_ParamDef definition() const;
};

// The host parameter for a description entry and the host code; none when
// the entry's type has no host parameter.
std::optional<HostParam> hostParamFor(const Pentimor::Plugins::ParamEntry& entry, std::int32_t hostCode);

}  // namespace Pentimor::AE
