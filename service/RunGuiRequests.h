#pragma once

namespace Pentimor {

// Main thread, every 20 ms: serves a pending GuiRequest by showing the About
// box. The box closes by itself when the connection ends or the Master
// process is gone, so that the process can still end.
void runGuiRequests();

}  // namespace Pentimor
