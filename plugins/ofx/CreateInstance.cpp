/*
 * Handles the creation of an effect instance. It gets the instance's parameter set and properties,
 * repeats the rendering properties that describe set, and then gives every stored parameter
 * definition's host parameter its enabled state. A failed parameter-set lookup returns the host's
 * status, and missing properties return failed.
 */
#include "plugins/ofx/Actions.h"

#include "plugins/ofx/HostSuites.h"
#include "plugins/ofx/ParamAccess.h"
#include "plugins/ofx/ParamDefsStore.h"

#include "hostapi/ofx/OfxNames.h"

#include "VRPC/ThunkLog.h"

namespace Pentimor::OFX {

OfxStatus createInstance(OfxImageEffectHandle effect, OfxPropertySetHandle)
{
    const HostSuites suites = hostSuites();
    OfxParamSetHandle paramSet = nullptr;
    const OfxStatus status = suites.getParamSet(effect, &paramSet);
    if (status != kOfxStatOK)
        return status;
    const std::optional<PropertySet> properties = suites.effectProperties(effect);
    if (!properties)
        return kOfxStatFailed;
    Orvel::VRPC::thunkLogDebug("create_instance(), effect = %p, params = %p props = %p\n",
                               static_cast<void*>(effect), static_cast<void*>(paramSet),
                               static_cast<void*>(properties->handle()));
    properties->setString(kOfxImageEffectPluginRenderThreadSafety, kOfxImageEffectRenderFullySafe);
    properties->setInt(kOfxImageEffectPluginPropHostFrameThreading, 0);
    properties->setInt(kOfxImageEffectPropSupportsTiles, 0);

    // Hidden parameters are shown disabled: the plug-in never makes one secret.
    for (const auto& [id, def] : *paramDefs()) {
        HostParam param;
        // End-group definitions are skipped, and so is any definition whose host parameter is not
        // found; neither fails the action.
        if (def.s_type == TypeEndGroup || findParam(suites, paramSet, def.hostName, param) != kOfxStatOK)
            continue;
        // Example: hidden true and disabled false gives 0; both false gives 1.
        suites.properties(param.properties).setInt(kOfxParamPropEnabled, def.hidden || def.disabled ? 0 : 1);
    }
    return kOfxStatOK;
}

}  // namespace Pentimor::OFX
