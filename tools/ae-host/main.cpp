// ae-host: runs an After Effects effect plug-in bundle over picture files as
// a host would. See AeHostOptions.h for the command line. SIGINT or SIGTERM
// ends the session in order: what the plug-in waits for is aborted, the
// set-downs run (the effect ends its connection and its render application)
// and the frames written stay; one line says so, and the exit status is then
// 128 + the signal.
#include "RunAeHost.h"

#include "tools/stop-signals/StopSignals.h"

#include <iostream>

using Pentimor::StopSignals;

int main(int argc, char** argv)
{
    // First, before any thread starts.
    StopSignals stop;
    const int status = Pentimor::AeTestHost::runAeHost(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                                       std::cerr, [&stop] { return stop.caught() != 0; });
    std::cerr << stop.interruptionLine("ae-host");
    return stop.exitStatus(status);
}
