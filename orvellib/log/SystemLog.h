#pragma once

namespace Orvel {

// Writes one UTF-8 text to the system log (syslog).
void nsLog(const char* text);

}  // namespace Orvel
