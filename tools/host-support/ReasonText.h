#pragma once

#include <string>

namespace Pentimor::HostSupport {

// "<text>: <reason>", or `text` alone when there is no reason to give: a
// message never ends in a colon with nothing after it.
std::string withReason(const std::string& text, const std::string& reason);

}  // namespace Pentimor::HostSupport
