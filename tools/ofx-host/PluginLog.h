#pragma once

#include <string>

namespace Pentimor::OfxTestHost {

// The newest plug-in log ("OrvelRPC_<n>.log" with the highest number in the
// user's log folder); "" when there is none.
std::string newestPluginLog();

// The last line of the newest plug-in log ("OrvelRPC_<n>.log" in the user's
// log folder); "" when there is none.
std::string lastPluginLogLine();

}  // namespace Pentimor::OfxTestHost
