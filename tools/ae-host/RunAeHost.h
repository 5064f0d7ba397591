#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Pentimor::AeTestHost {

// What main does: reads the command line (help and version included), checks
// the pictures and outputs, loads the plug-in, runs the session and writes
// the painted pictures. The exit status: 0, 1 when a picture, the bundle or
// a command failed, 2 for a command line it cannot use. Once `stopped` holds,
// no further picture is read, the session skips the steps it has not begun
// and ends the effect in order.
int runAeHost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              std::function<bool()> stopped = {});

}  // namespace Pentimor::AeTestHost
