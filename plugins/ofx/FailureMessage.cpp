#include "plugins/ofx/FailureMessage.h"

#include "plugins/ofx/HostSuites.h"

#include "VRPC/ThunkLog.h"

namespace Pentimor::OFX {

void reportFailure(void* handle, const std::string& text)
{
    Orvel::VRPC::thunkLog("%s\n", text.c_str());
    showFailure(handle, text);
}

void showFailure(void* handle, const std::string& text)
{
    hostSuites().showError(handle, text);
}

}  // namespace Pentimor::OFX
