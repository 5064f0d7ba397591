#pragma once

#include "plugins/ae/CommandContext.h"

#include <cstdint>
#include <optional>

namespace Pentimor::AE {

// A record the host handed in as a null pointer where the command needs one.
struct MissingRecord {
    PF_Err error;      // what the command returns
    const char* what;  // the record, for the log line
};

// The first record the command needs and the host did not pass: the basic
// suite (in_data and its pica_basicP: every command may need the host's
// suites) fails with 516, out_data with 512, the parameter array of the
// commands that read parameters with 512. None when the command can run.
std::optional<MissingRecord> missingRecord(std::int32_t cmd, const CommandContext& context);

}  // namespace Pentimor::AE
