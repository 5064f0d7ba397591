/*
 * reportFailure logs the text, then reaches the host's error display through showFailure, which
 * calls hostSuites().showError on the instance.
 */
#include "plugins/ofx/FailureMessage.h"

#include "plugins/ofx/HostSuites.h"

#include "VRPC/ThunkLog.h"

namespace Pentimor::OFX {

void reportFailure(OfxImageEffectHandle instance, const std::string& text)
{
    Orvel::VRPC::thunkLog("%s\n", text.c_str());
    showFailure(instance, text);
}

void showFailure(OfxImageEffectHandle instance, const std::string& text)
{
    hostSuites().showError(instance, text);
}

}  // namespace Pentimor::OFX
