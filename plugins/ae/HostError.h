#pragma once

#include "hostapi/ae/Suites.h"

namespace Pentimor::AE {

// An error code the host itself caused (a refused suite): the command returns
// it as it is, without a log line or an alert.
struct HostError {
    PF_Err code;
};

}  // namespace Pentimor::AE
