/*
 * Serves the pending GUI request by showing the About box, with connectionAlive as the box's check
 * for closing itself.
 */
#include "service/RunGuiRequests.h"

#include "service/AboutBox.h"
#include "service/ConnectionAlive.h"
#include "service/GuiRequest.h"

namespace Pentimor {

void runGuiRequests()
{
    serveGuiRequest(guiRequest(), [] { showAboutBox(&connectionAlive); });
}

}  // namespace Pentimor
