#pragma once

// The platform layer: child-process control, the paths of the render
// application inside the plug-in's bundle and text conversion to the host, on
// top of the plug-in log, the alerts, bundles and process queries.

#include "VRPC/Bundle.h"
#include "VRPC/ChildProcess.h"
#include "VRPC/FourCharCode.h"
#include "VRPC/ProcessQueries.h"
#include "VRPC/ThunkLog.h"
#include "VRPC/UserAlert.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvel::VRPC {

// Starts the render application from the own bundle unless a child exists;
// true when the child runs. Throws std::runtime_error
// "Main module '<path>' not found!" when the bundle lacks it (see
// applicationExecutable), and "Main module '<path>' cannot be started: <the
// system's reason>" when it cannot be run (not executable, for example).
// The application is looked for before the channel name is made.
bool initChild();

// True while the started child runs.
bool childIsRunning();

// Stops the child (grace period for it to end after the quit message, then
// SIGTERM, then SIGKILL; always reaped) and forgets it.
void doneChild();

// Adopts the process id the render application reported in its handshake.
// An id other than the started child's drops the child's handle without
// ending that process; it is reaped in the background once it ends.
void setChildPID(std::int64_t pid);

// Ends the child at once (SIGKILL), reaps it and forgets it: for a child
// that no longer answers.
void killChild();

// A duplicate of the child's exit descriptor (see ChildProcess), which the
// caller owns; -1 without a child or where the system has none.
int duplicateChildExitDescriptor();

// How the child ended, "exited with status N" or "was killed by signal N";
// "has ended" when the status is unknown (the child was let go, or someone
// else reaped it) and "is running" while it still runs a second after the
// call (it is asked once the child has been seen to end).
std::string childEndDescription();

// The process id of the started child; 0 without one.
std::int64_t childProcessIdentifier();

// Launches an executable with these arguments and logs the start; null, with
// the system's error number in `error` when given, when it cannot be started.
std::unique_ptr<ChildProcess> startProcess(const std::string& path, const std::vector<std::string>& arguments,
                                           int* error = nullptr);

// "<own bundle>/Contents/Resources/PentimorVideoMain.app" ("" without bundle).
std::string childAppUrl();

// The executable of the application bundle at `appBundle`. Throws
// std::runtime_error "Main module '<path>' not found!" when it is not there,
// naming the first part of the path that is missing: the bundle's folder,
// its "Contents" folder, or its executable. An empty `appBundle` (a module in
// no bundle) is named as the application's place inside a bundle.
std::string applicationExecutable(const std::string& appBundle);

// The file-system path of a file URL or absolute path (at most 2,047 bytes);
// "" when it has none.
std::string PathFormUrl(const std::string& url);

// UTF-8 text in the host's text encoding (UTF-8 here). Throws
// std::runtime_error when the text is not valid UTF-8.
std::string utf8ToHost(const std::string& text);

}  // namespace Orvel::VRPC
