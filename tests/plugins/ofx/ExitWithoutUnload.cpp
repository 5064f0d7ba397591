// A host that loads the plug-in of the bundle given, creates an instance and
// ends its process without destroying the instance or unloading: the plug-in
// must still end its render application and remove its channel files.
#include "tools/ofx-host/HostSession.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

Pentimor::OfxTestHost::HostSession* leftRunning = nullptr;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <bundle>\n", argv[0]);
        return 2;
    }
    try {
        leftRunning = new Pentimor::OfxTestHost::HostSession(argv[1]);
        if (leftRunning->start() != kOfxStatOK)
            return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::exit(0);
}
