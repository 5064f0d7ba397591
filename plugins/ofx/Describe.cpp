/*
 * Implements the two describe actions. describe loads the host suites and sets the effect-wide
 * properties: its pixel depths, label, grouping, the filter context, full render thread safety,
 * and no host frame threading or tiles. describeInContext defines the source and output clips,
 * then loads the parameter definitions and turns them into host parameters after the about button.
 * The instance properties later repeat these three rendering settings.
 */
#include "plugins/ofx/Actions.h"

#include "plugins/ofx/HostParamDefinitions.h"
#include "plugins/ofx/HostSuites.h"
#include "plugins/ofx/ParamDefsStore.h"
#include "plugins/ofx/PluginIdentity.h"

#include "hostapi/ofx/OfxNames.h"

#include <string>

namespace Pentimor::OFX {
namespace {

// Returns the host's status when the clip cannot be defined; otherwise it returns the status of
// setting the RGB and RGBA components.
OfxStatus defineClip(const HostSuites& suites, OfxImageEffectHandle effect, const char* name)
{
    OfxPropertySetHandle properties = nullptr;
    const OfxStatus status = suites.defineClip(effect, name, &properties);
    if (status != kOfxStatOK)
        return status;
    return suites.properties(properties)
        .setStrings(kOfxImageEffectPropSupportedComponents, {kOfxImageComponentRGB, kOfxImageComponentRGBA});
}

}  // namespace

OfxStatus describe(OfxImageEffectHandle effect, OfxPropertySetHandle)
{
    // describe is dispatched without the suite check, so it loads the suites itself; without them
    // the host gets the missing-feature status and no property is set.
    if (!loadHostSuites())
        return kOfxStatErrMissingHostFeature;
    const HostSuites suites = hostSuites();
    const std::optional<PropertySet> properties = suites.effectProperties(effect);
    if (!properties)
        return kOfxStatFailed;
    properties->setStrings(kOfxImageEffectPropSupportedPixelDepths,
                           {kOfxBitDepthByte, kOfxBitDepthShort, kOfxBitDepthFloat});
    properties->setString(kOfxPropLabel, productName());
    properties->setString(kOfxImageEffectPluginPropGrouping, "ORVEL");
    properties->setString(kOfxImageEffectPropSupportedContexts, kOfxImageEffectContextFilter);
    properties->setString(kOfxPropPluginDescription, std::string("OpenFX plugin for ") + kFullProductName);
    properties->setString(kOfxImageEffectPluginRenderThreadSafety, kOfxImageEffectRenderFullySafe);
    properties->setInt(kOfxImageEffectPluginPropHostFrameThreading, 0);
    properties->setInt(kOfxImageEffectPropSupportsTiles, 0);
    return kOfxStatOK;
}

OfxStatus describeInContext(OfxImageEffectHandle effect, OfxPropertySetHandle)
{
    const HostSuites suites = hostSuites();
    // The source clip is defined before the output clip; the first failure's status is returned
    // and any later clip is left undefined.
    for (const char* clip : {kOfxImageEffectSimpleSourceClipName, kOfxImageEffectOutputClipName}) {
        const OfxStatus status = defineClip(suites, effect, clip);
        if (status != kOfxStatOK)
            return status;
    }
    OfxParamSetHandle paramSet = nullptr;
    const OfxStatus status = suites.getParamSet(effect, &paramSet);
    if (status != kOfxStatOK)
        return status;
    // When the definitions cannot be loaded, the clips exist but no parameter is defined, and the
    // action fails.
    if (!loadParamDefs())
        return kOfxStatFailed;
    defineAboutButton(suites, paramSet);
    // paramDefs() is dereferenced only after loadParamDefs has succeeded.
    defineHostParams(suites, paramSet, *paramDefs());
    return kOfxStatOK;
}

}  // namespace Pentimor::OFX
