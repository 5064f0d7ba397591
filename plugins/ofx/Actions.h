#pragma once

#include "hostapi/ofx/OfxCore.h"

// The handlers of the actions that work on the effect, each with its own file.
namespace Pentimor::OFX {

// OfxActionDescribe: the effect's properties; 4 without the required suites.
OfxStatus describe(OfxImageEffectHandle effect, OfxPropertySetHandle inArgs);

// OfxImageEffectActionDescribeInContext: the clips, the "about" button and a
// host parameter per described parameter. 1 when the render application's
// description is not available (asked again by the next describe).
OfxStatus describeInContext(OfxImageEffectHandle effect, OfxPropertySetHandle inArgs);

// OfxActionCreateInstance: the instance's rendering properties and the
// enabled state of every parameter.
OfxStatus createInstance(OfxImageEffectHandle effect, OfxPropertySetHandle inArgs);

// The batch of instance changes: its begin collects the user's edits, its end
// reports them.
OfxStatus beginInstanceChanged(OfxImageEffectHandle effect, OfxPropertySetHandle inArgs);
OfxStatus onInstanceChanged(OfxImageEffectHandle effect, OfxPropertySetHandle inArgs);
OfxStatus endInstanceChanged(OfxImageEffectHandle effect, OfxPropertySetHandle inArgs);

// OfxImageEffectActionRender: one frame through the render application; 0 or 1.
OfxStatus renderFrame(OfxImageEffectHandle effect, OfxPropertySetHandle inArgs);

}  // namespace Pentimor::OFX
