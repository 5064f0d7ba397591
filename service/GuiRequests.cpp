#include "service/GuiRequests.h"

#include "service/AboutBox.h"
#include "service/GuiRequest.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/ProcessQueries.h"

namespace Pentimor {

bool connectionAlive()
{
    return !Orvel::VRPC::isShutdown() && Orvel::VRPC::processExists(Orvel::VRPC::watchedProcessId());
}

// Serves a pending request on the caller's thread. The About box closes itself once shutdown
// starts or the watched process disappears.
void runGuiRequests()
{
    serveGuiRequest(guiRequest(), [] { showAboutBox(&connectionAlive); });
}

}  // namespace Pentimor
