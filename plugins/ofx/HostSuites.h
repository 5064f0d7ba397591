#pragma once

#include "plugins/ofx/PropertySet.h"

#include "hostapi/ofx/OfxCore.h"
#include "hostapi/ofx/OfxSuites.h"

#include <optional>
#include <string>

namespace Pentimor::OFX {

// The host's suites, fetched once by name at version 1, and the typed calls
// the plug-in makes through them: the actions never call into a suite table
// themselves. Property sets are read and written through PropertySet, and
// parameter values through ParamAccess, which take their suite from here.
// The image effect, property, parameter and message suites must be present.
class HostSuites {
public:
    HostSuites() = default;

    // The seven suites of a host (those it refuses stay null).
    static HostSuites fetch(OfxHost* host);

    // The four suites the plug-in needs are all present.
    bool complete() const;

    // A property set of the host.
    PropertySet properties(OfxPropertySetHandle handle) const { return PropertySet(property_, handle); }

    // Image effect suite. The effect's (or its descriptor's) property set;
    // none when the host refuses.
    std::optional<PropertySet> effectProperties(OfxImageEffectHandle effect) const;
    OfxStatus getParamSet(OfxImageEffectHandle effect, OfxParamSetHandle* paramSet) const;
    OfxStatus defineClip(OfxImageEffectHandle effect, const char* name, OfxPropertySetHandle* properties) const;
    // The clip of that name; null when the host refuses.
    OfxImageClipHandle clip(OfxImageEffectHandle effect, const char* name) const;
    // The clip's image at a time; null when the host refuses.
    OfxPropertySetHandle clipImage(OfxImageClipHandle clip, OfxTime time) const;
    void releaseImage(OfxPropertySetHandle image) const;
    // The host wants the render of this effect given up (the suite's abort).
    bool abortRequested(OfxImageEffectHandle effect) const;

    // Parameter suite. A new parameter's properties; none when the host refuses.
    std::optional<PropertySet> defineParam(OfxParamSetHandle paramSet, const char* type,
                                           const std::string& name) const;
    OfxStatus getParamHandle(OfxParamSetHandle paramSet, const std::string& name, OfxParamHandle* param,
                             OfxPropertySetHandle* properties) const;
    OfxStatus beginEdit(OfxParamSetHandle paramSet, const char* name) const;
    OfxStatus endEdit(OfxParamSetHandle paramSet) const;
    // The table ParamAccess reads and writes parameter values through.
    const OfxParameterSuiteV1* parameterValues() const { return parameter_; }

    // Message suite: an error message shown by the host, when it has the suite.
    void showError(void* handle, const std::string& text) const;

private:
    const OfxImageEffectSuiteV1* effect_ = nullptr;
    const OfxPropertySuiteV1* property_ = nullptr;
    const OfxParameterSuiteV1* parameter_ = nullptr;
    const OfxMessageSuiteV1* message_ = nullptr;
    const OfxMemorySuiteV1* memory_ = nullptr;
    const OfxMultiThreadSuiteV1* multiThread_ = nullptr;
    const OfxInteractSuiteV1* interact_ = nullptr;
};

// Stores the host and fetches its suites.
void setHost(OfxHost* host);

// Fetches the seven suites the first time it is called with a host set; true
// when the image effect, property, parameter and message suites are present.
bool loadHostSuites();

// The suites fetched so far (all null before a host was set).
HostSuites hostSuites();

}  // namespace Pentimor::OFX
