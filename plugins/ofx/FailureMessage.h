#pragma once

#include "hostapi/ofx/OfxCore.h"

#include <string>

namespace Pentimor::OFX {

// Shows the user why an action failed: an error through the host's message
// suite, on the effect instance `instance`, and a line in the plug-in log.
// Outside instance actions `instance` is null (the plug-in as a whole): hosts
// take any handle a message comes with for an instance, a descriptor too.
void reportFailure(OfxImageEffectHandle instance, const std::string& text);

// The same through the message suite alone, for a failure logged already.
void showFailure(OfxImageEffectHandle instance, const std::string& text);

}  // namespace Pentimor::OFX
