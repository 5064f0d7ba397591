#pragma once

#include <string>

namespace Pentimor::OfxTestHost {

// The newest plug-in log ("OrvelRPC_<n>.log" with the highest number in the
// user's log folder); "" when there is none.
std::string newestPluginLog();

// The last line of the newest plug-in log ("OrvelRPC_<n>.log" in the user's
// log folder); "" when there is none.
std::string lastPluginLogLine();

// "ofx-host: plug-in log: <its last line>\n", or "" when the log has no line.
std::string pluginLogReport();

}  // namespace Pentimor::OfxTestHost
