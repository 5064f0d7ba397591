/*
 * Joins a message and its reason with a colon, omitting an empty reason.
 */
#include "tools/host-support/ReasonText.h"

namespace Pentimor::HostSupport {

std::string withReason(const std::string& text, const std::string& reason)
{
    return reason.empty() ? text : text + ": " + reason;
}

}  // namespace Pentimor::HostSupport
