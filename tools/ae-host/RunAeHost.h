#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// What main does: checks the options and the pictures, loads the plug-in,
// runs the session and writes the painted pictures. The exit status: 0, 1
// when a command failed, 2 for input it cannot use. Once `stopped` holds, the
// session skips the steps it has not begun and ends the effect in order.
int runAeHost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              std::function<bool()> stopped = {});
