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
    // Its handle is an effect instance (not a descriptor, not null).
    bool onInstance;
};

OfxStatus load(OfxImageEffectHandle, OfxPropertySetHandle)
{
    return initConnection();
}

OfxStatus nothing(OfxImageEffectHandle, OfxPropertySetHandle)
{
    return kOfxStatOK;
}

const Action kActions[] = {
    {kOfxActionLoad, load, false, false},
    {kOfxActionUnload, nothing, false, false},
    {kOfxActionDescribe, describe, false, false},
    {kOfxImageEffectActionDescribeInContext, describeInContext, true, false},
    {kOfxActionCreateInstance, createInstance, true, true},
    {kOfxActionDestroyInstance, nothing, false, true},
    {kOfxActionBeginInstanceChanged, beginInstanceChanged, true, true},
    {kOfxActionInstanceChanged, onInstanceChanged, true, true},
    {kOfxActionEndInstanceChanged, endInstanceChanged, true, true},
    {kOfxImageEffectActionRender, renderFrame, true, true},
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
    // The instance the action's messages are posted on; none outside
    // instance actions. Hosts take any handle a message comes with for an
    // instance of theirs, so a descriptor's would be read as one.
    OfxImageEffectHandle instance = nullptr;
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
        if (found->onInstance)
            instance = effect;
        return found->handler(effect, inArgs);
    } catch (const Plugins::RequestFailed& failure) {
        reportFailure(instance, failure.what());
        return kOfxStatFailed;
    } catch (...) {
        return statusFromException();
    }
}

}  // namespace Pentimor::OFX
