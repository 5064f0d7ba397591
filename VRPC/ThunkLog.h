#pragma once

#include <string>

// The plug-in ("thunk") log: plain lines written by both host plug-ins and the
// render application into one numbered file per run, "OrvelRPC_<n>.log" in the
// user's log folder, next to the application log "Orvel_<n>.log".
// Every writer may be called from any thread; each line is one append.
namespace Orvel::VRPC {

// The tag letter written into every line as "[<tag>]: ". 'S' unless set; the
// plug-ins set 'M' on entry.
void setLogTag(char tag);
char logTag();

// "<user Application Support folder>/ORVEL/Logs".
std::string logFolder();

// Sets up the log folder and the two log paths once per process (taking the
// next free run number and pruning old files), then writes the banner with
// both paths to standard error, on every call.
void initThunkLog();

// Used by the render application, which receives both paths from its plug-in.
// A path longer than 2,047 bytes is cut.
void setLogPaths(const std::string& thunkLog, const std::string& appLog);

// The two paths; empty while not set.
std::string thunkLogPath();
std::string appLogPath();

// printf-style writers. thunkLog always writes "[<tag>]: " + message (the
// caller supplies the line break); thunkLogDebug only when rpcLogEnabled();
// thunkLogError writes the product header, the message and a line break, and
// shows the text in the "VRPC Error" alert (showStringToUser).
// Lines are cut at 4,096 bytes. Without a log path a notice goes to stderr.
void thunkLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void thunkLogDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void thunkLogError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The debug switch, read once per process from ORVEL_RPC_LOG.
bool rpcLogEnabled();

// How one ORVEL_RPC_LOG value reads: null (unset), "0…", "N…", "n…", "off…"
// (any case) are off; everything else, the empty value included, is on.
bool rpcLogSwitchValue(const char* value);

}  // namespace Orvel::VRPC
