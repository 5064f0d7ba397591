// A master that connects to the render application, shakes hands, writes the
// application's process id into a file and then waits to be killed.
//   service_killable_master <app bundle> <shared name> <thunk log> <app log> <pid file> [dialog]
// With "dialog" it first asks the application to show its About box.

#include "tools/render-frame/RenderMaster.h"

#include "VRPC/Message.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

using namespace Pentimor::RenderFrame;

int main(int argc, char** argv)
{
    if (argc != 6 && argc != 7)
        return 2;
    RenderMaster master(RenderMasterOptions {argv[1], argv[2], argv[3], argv[4]});
    const std::int64_t applicationPid = master.handshake();
    if (argc == 7 && std::strcmp(argv[6], "dialog") == 0)
        master.post(Orvel::VRPC::M2S_DoDialog);
    const std::string pidFile = argv[5];
    {
        std::ofstream out(pidFile + ".part");
        out << applicationPid << '\n';
    }
    std::rename((pidFile + ".part").c_str(), pidFile.c_str());
    for (;;)
        pause();
}
