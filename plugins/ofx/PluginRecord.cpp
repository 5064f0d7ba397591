/*
 * Provides the single OfxPlugin record a host reads: the image effect API, API version 1, the
 * identifier, plug-in version 1.102, and two entries that forward the host pointer and each action
 * to the shared handlers.
 */
#include "plugins/ofx/PluginRecord.h"

#include "plugins/ofx/EntryPoint.h"
#include "plugins/ofx/HostSuites.h"
#include "plugins/ofx/PluginIdentity.h"

#include "hostapi/ofx/OfxNames.h"

namespace Pentimor::OFX {
namespace {

constexpr unsigned int kVersionMajor = 1;
constexpr unsigned int kVersionMinor = 102;

void setHostEntry(OfxHost* host)
{
    setHost(host);
}

OfxStatus mainEntry(const char* action, const void* handle, OfxPropertySetHandle inArgs,
                    OfxPropertySetHandle outArgs)
{
    return entryPoint(action, handle, inArgs, outArgs);
}

}  // namespace

const OfxPlugin* pluginRecord(int index)
{
    // As a function-local static the record lives for the process, and its identifier pointer
    // comes from pluginIdentifier's static string.
    static const OfxPlugin record = {kOfxImageEffectPluginApi,
                                     1,
                                     pluginIdentifier().c_str(),
                                     kVersionMajor,
                                     kVersionMinor,
                                     setHostEntry,
                                     mainEntry};
    return index == 0 ? &record : nullptr;
}

}  // namespace Pentimor::OFX
