#pragma once

#include "orvellib/log/LogRule.h"

#include <QByteArray>

namespace Orvel {

// The block written before the first line of a log file: start time, process,
// version, system, processor, process and thread ids, and the active rules.
QByteArray buildLogHeader(const std::vector<LogRule>& rules);

// The current thread's id in lower-case hexadecimal.
QString currentThreadIdText();

}  // namespace Orvel
