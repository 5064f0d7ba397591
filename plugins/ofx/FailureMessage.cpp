#include "plugins/ofx/FailureMessage.h"

#include "plugins/ofx/HostSuites.h"

#include "hostapi/ofx/OfxNames.h"

#include "VRPC/ThunkLog.h"

namespace Orvel::OFX {

void reportFailure(void* handle, const std::string& text)
{
    VRPC::thunkLog("%s\n", text.c_str());
    showFailure(handle, text);
}

void showFailure(void* handle, const std::string& text)
{
    const OfxMessageSuiteV1* messages = hostSuites().message;
    if (messages && messages->message)
        messages->message(handle, kOfxMessageError, nullptr, "%s", text.c_str());
}

}  // namespace Orvel::OFX
