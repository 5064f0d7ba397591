#pragma once

#include "plugins/ofx/ParamDef.h"
#include "plugins/ofx/ParamValue.h"

#include "plugins/common/DescriptionReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Pentimor::OFX {

// What one child of a change answer asks of its host parameter's value.
struct ValueChange {
    std::optional<ParamValue> value;  // the value to set; none: keep it
    std::string refusal;              // why an answer was not applied ("" when none)
};

// The value change for a parameter of this definition whose current value is
// `current`. A slider or angle is set when "force" is true or the new value
// differs by more than 0.0001; a checkbox, choice or colour (its low 24 bits)
// when forced or different. Answers the host parameter cannot hold are refused:
// a choice outside the options and a double that is not finite.
ValueChange decideValueChange(const ParamDef& def, const ParamValue& current, const Plugins::ParamEntry& change);

// The enabled state to set, from the answer's "hidden" and "disabled" (their
// defaults: the parameter's secret and not-enabled states); none when the
// parameter's state already matches.
std::optional<bool> decideEnabled(const Plugins::ParamEntry& change, bool enabled, bool secret);

// The id in a host parameter name: "P_" followed by a decimal integer (digits
// with an optional '-'; characters after the number are ignored). None for
// another name or a number outside int32.
std::optional<std::int32_t> paramIdOfName(const std::string& name);

// What an ended batch of instance changes reports to the render application:
// the id of its single user edit; -1 for several user edits, or for a batch
// of the host's own changes without a user edit (a new time, an undo, a value
// the host set); none for a batch that only brings back the plug-in's own
// edits (`reason` "OfxChangePluginEdited"), which the plug-in has reported
// already.
std::optional<std::int32_t> batchReport(const std::optional<std::string>& reason,
                                        const std::vector<std::int32_t>& userEdits);

}  // namespace Pentimor::OFX
