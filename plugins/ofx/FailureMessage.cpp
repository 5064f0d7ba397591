#include "plugins/ofx/FailureMessage.h"

#include "plugins/ofx/HostSuites.h"

#include "VRPC/ThunkLog.h"

namespace Orvel::OFX {

void reportFailure(void* handle, const std::string& text)
{
    VRPC::thunkLog("%s\n", text.c_str());
    showFailure(handle, text);
}

void showFailure(void* handle, const std::string& text)
{
    hostSuites().showError(handle, text);
}

}  // namespace Orvel::OFX
