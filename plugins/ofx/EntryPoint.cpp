#include "plugins/ofx/EntryPoint.h"

#include "plugins/ofx/Actions.h"
#include "plugins/ofx/Connection.h"
#include "plugins/ofx/FailureMessage.h"
#include "plugins/ofx/HostSuites.h"
#include "plugins/ofx/PluginLog.h"

#include "plugins/common/MasterConnection.h"

#include "hostapi/ofx/OfxNames.h"

#include "VRPC/ThunkLog.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace Pentimor::OFX {

namespace VRPC = Orvel::VRPC;

namespace {

using Handler = OfxStatus (*)(OfxImageEffectHandle effect, OfxPropertySetHandle inArgs);

struct Action {
    const char* name;
    Handler handler;
    bool needsSuites;  // runs through the host's suites
};

OfxStatus load(OfxImageEffectHandle, OfxPropertySetHandle)
{
    try {
        return initConnection();
    } catch (const std::exception& error) {
        // Logged with the status it gives (statusFromException).
        showFailure(nullptr, error.what());
        throw;
    }
}

OfxStatus nothing(OfxImageEffectHandle, OfxPropertySetHandle)
{
    return kOfxStatOK;
}

const Action kActions[] = {
    {kOfxActionLoad, load, false},
    {kOfxActionUnload, nothing, false},
    {kOfxActionDescribe, describe, false},
    {kOfxImageEffectActionDescribeInContext, describeInContext, true},
    {kOfxActionCreateInstance, createInstance, true},
    {kOfxActionDestroyInstance, nothing, false},
    {kOfxActionBeginInstanceChanged, beginInstanceChanged, true},
    {kOfxActionInstanceChanged, onInstanceChanged, true},
    {kOfxActionEndInstanceChanged, endInstanceChanged, true},
    {kOfxImageEffectActionRender, renderFrame, true},
};

const Action* findAction(const char* name)
{
    for (const Action& action : kActions) {
        if (std::strcmp(action.name, name) == 0)
            return &action;
    }
    return nullptr;
}

}  // namespace

OfxStatus statusFromException()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        VRPC::thunkLog("Out Of Memory error\n");
        return kOfxStatErrMemory;
    } catch (const std::exception& error) {
        VRPC::thunkLog("Exception caught: %s\n", error.what());
        return kOfxStatErrUnknown;
    } catch (int code) {
        VRPC::thunkLog("Exception caught errcode = %d\n", code);
        return code;
    } catch (...) {
        VRPC::thunkLog("Unknown exception caught\n");
        return kOfxStatErrUnknown;
    }
}

OfxStatus entryPoint(const char* action, const void* handle, OfxPropertySetHandle inArgs, OfxPropertySetHandle)
{
    try {
        // A host may load the plug-in from its cache of plug-ins and enter here first.
        ensurePluginLog();
        const char* name = action ? action : "";
        VRPC::thunkLogDebug("entryPoint(), action = %s\n", name);
        const Action* found = findAction(name);
        if (!found) {
            VRPC::thunkLogDebug("ignored action = %s\n", name);
            return kOfxStatReplyDefault;
        }
        // The host's suites are checked again here: a host that refused one
        // gets the missing-feature status instead of a call through null.
        if (found->needsSuites && !loadHostSuites()) {
            VRPC::thunkLog("%s: the host lacks a required suite\n", name);
            return kOfxStatErrMissingHostFeature;
        }
        auto* effect = static_cast<OfxImageEffectHandle>(const_cast<void*>(handle));
        return found->handler(effect, inArgs);
    } catch (const Plugins::RequestFailed& failure) {
        reportFailure(const_cast<void*>(handle), failure.what());
        return kOfxStatFailed;
    } catch (...) {
        return statusFromException();
    }
}

}  // namespace Pentimor::OFX
