#pragma once

#include <string>

namespace Pentimor::OFX {

// Shows the user why an action failed: an error through the host's message
// suite, on the effect `handle` (null for the plug-in as a whole), and a
// line in the plug-in log.
void reportFailure(void* handle, const std::string& text);

// The same through the message suite alone, for a failure logged already.
void showFailure(void* handle, const std::string& text);

}  // namespace Pentimor::OFX
