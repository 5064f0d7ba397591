// A module that stands in for an OpenFX binary of another plug-in API and
// version, for ofx-host's refusal of it.
#include "hostapi/ofx/OfxCore.h"

namespace {

OfxPlugin foreign = {"OfxOtherPluginAPI", 2, "org.example.foreign", 1, 0, nullptr, nullptr};

}  // namespace

extern "C" __attribute__((visibility("default"))) int OfxGetNumberOfPlugins()
{
    return 1;
}

extern "C" __attribute__((visibility("default"))) OfxPlugin* OfxGetPlugin(int index)
{
    return index == 0 ? &foreign : nullptr;
}
