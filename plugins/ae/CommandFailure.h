#pragma once

#include "hostapi/ae/Effect.h"

#include <string_view>

namespace Pentimor::AE {

// Reports a command that failed with an exception: the log line (with the
// "VRPC Error" alert when `alert`), "Exception caught: <text>" in the host's
// return_msg cut to its field, and the flag that makes the host show it.
// Returns the command's result, 517.
PF_Err reportCommandFailure(PF_OutData* out_data, std::string_view text, bool alert) noexcept;

}  // namespace Pentimor::AE
