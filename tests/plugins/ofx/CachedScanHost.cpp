// A host that read the plug-ins of the bundle given from its cache: it enters
// the binary through OfxGetPlugin alone (never OfxGetNumberOfPlugins), runs
// the plug-in from load to a created instance and ends the session in order.
// Exit status 0 when every action succeeded.
#include "tools/ofx-host/HostSession.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <bundle>\n", argv[0]);
        return 2;
    }
    try {
        Pentimor::OfxTestHost::HostBehaviour cached;
        cached.cachedScan = true;
        Pentimor::OfxTestHost::HostSession session(argv[1], {}, cached);
        std::string failed;
        if (session.start(&failed) != kOfxStatOK) {
            std::printf("%s failed\n", failed.c_str());
            return 1;
        }
    } catch (const std::exception& error) {
        std::printf("%s\n", error.what());
        return 1;
    }
    return 0;
}
