// The two functions through which an OpenFX host finds the plug-ins of a
// binary; the module exports nothing else.
#include "plugins/ofx/PluginLog.h"
#include "plugins/ofx/PluginRecord.h"

extern "C" {

__attribute__((visibility("default"))) int OfxGetNumberOfPlugins(void)
{
    Pentimor::OFX::setUpPluginLog();
    return 1;
}

__attribute__((visibility("default"))) OfxPlugin* OfxGetPlugin(int nth)
{
    Pentimor::OFX::ensurePluginLog();
    return const_cast<OfxPlugin*>(Pentimor::OFX::pluginRecord(nth));
}

}  // extern "C"
