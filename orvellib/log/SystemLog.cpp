/*
 * Each text goes to syslog as a LOG_USER notice, through "%s".
 */
#include "orvellib/log/SystemLog.h"

#include <syslog.h>

namespace Orvel {

void nsLog(const char* text)
{
    ::syslog(LOG_USER | LOG_NOTICE, "%s", text);
}

}  // namespace Orvel
