// The two functions through which an OpenFX host finds the plug-ins of a
// binary; the module exports nothing else.
#include "plugins/ofx/PluginRecord.h"

#include "VRPC/ThunkLog.h"

extern "C" {

__attribute__((visibility("default"))) int OfxGetNumberOfPlugins(void)
{
    Orvel::VRPC::setLogTag('M');
    Orvel::VRPC::initThunkLog();
    return 1;
}

__attribute__((visibility("default"))) OfxPlugin* OfxGetPlugin(int nth)
{
    return const_cast<OfxPlugin*>(Orvel::OFX::pluginRecord(nth));
}

}  // extern "C"
