#pragma once

namespace Pentimor::OFX {

// The plug-in log of this module's process: the tag 'M' and the log paths
// (the run's numbered pair of files), then the banner on standard error.
void setUpPluginLog();

// Sets the log up unless it is set up already, once per process: hosts that
// read the binary's plug-ins from a cache enter through OfxGetPlugin or an
// action without asking OfxGetNumberOfPlugins first.
void ensurePluginLog();

}  // namespace Pentimor::OFX
