#pragma once

#include "hostapi/ofx/OfxCore.h"
#include "hostapi/ofx/OfxSuites.h"

namespace Orvel::OFX {

// The host's suites, fetched once by name at version 1. Only the image
// effect, property and parameter suites are used; the message suite must be
// present too.
struct HostSuites {
    const OfxImageEffectSuiteV1* effect = nullptr;
    const OfxPropertySuiteV1* property = nullptr;
    const OfxParameterSuiteV1* parameter = nullptr;
    const OfxMessageSuiteV1* message = nullptr;
    const OfxMemorySuiteV1* memory = nullptr;
    const OfxMultiThreadSuiteV1* multiThread = nullptr;
    const OfxInteractSuiteV1* interact = nullptr;

    // The four suites the plug-in needs are all present.
    bool complete() const;
};

// Stores the host and fetches its suites.
void setHost(OfxHost* host);

// Fetches the seven suites the first time it is called with a host set; true
// when the image effect, property, parameter and message suites are present.
bool loadHostSuites();

// The suites fetched so far (all null before a host was set).
HostSuites hostSuites();

}  // namespace Orvel::OFX
