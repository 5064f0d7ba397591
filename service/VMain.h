#pragma once

namespace Pentimor {

// The process entry of the render application. A plug-in starts it with three
// arguments: the shared name of the VRPC channels, the plug-in log path and
// the application log path. VMain answers the library's command-line options
// first, sets up both logs, creates the application object and the Slave
// broker, and serves requests for the GUI thread every 20 ms until the
// connection ends or the Master process is gone.
// Returns 0 after a normal end or an informational option, 1 when started
// without its three arguments (after showing the About box), 2 when the
// Slave broker could not be created.
int VMain(int argc, char** argv);

}  // namespace Pentimor
