#pragma once

#include "orvellib/log/LogCategories.h"
#include "orvellib/log/LogRule.h"

#include <QString>
#include <QtGlobal>

namespace Orvel {

// The application log: rules per category, lines to the system log, standard
// error and the log file (created with the header on the first message).

// Sets the log file path (UTF-8). Takes effect until the first message opens the file.
void setLogFileName(const char* path);
// Builds the rules, installs the filter and the message handler. Runs once per process.
void initLogger();
// Writes "*** Logger shutdown ***" to the file and closes it; later lines go
// to standard error and the system log only. Registered with atexit at load.
void shutdownLogger();

// Holds back the lines the logger writes to standard error (and the header
// before the first of them) until endStandardErrorHold; the log file and the
// system log are written as always. A fatal message ends the hold, since Qt
// ends the process after it. For a step whose messages concern the terminal
// only when it fails: see StandardErrorHold.
void holdStandardError();

enum class HeldLines {
    Written,  // to standard error, after the header if none went there yet
    Dropped,  // they stay in the log file; the header goes to standard error with the next line there
};
void endStandardErrorHold(HeldLines held);

void logCategoryFilter(QLoggingCategory* category);
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The active rules (final after initLogger).
const std::vector<LogRule>& activeLogRules();

}  // namespace Orvel
