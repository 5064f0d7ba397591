#pragma once

#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"

#include "tools/render-frame/RenderMaster.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Pentimor::Test {

// Generous bound for waits on other processes, so that a fault fails the
// test instead of hanging it (sanitizer builds are slow).
constexpr std::chrono::seconds kProcessDeadline(30);

// The bundled render application's executable.
std::string appExecutable();

// Master options in the test's own folder, with debug lines in the plug-in log.
RenderFrame::RenderMasterOptions testMasterOptions(ScopedTestEnvironment& environment);

// Runs a program to its end with standard output (and, when named, standard
// error) into a file; its exit code,
// or -1 when it did not exit normally.
int runToEnd(const std::string& path, const std::vector<std::string>& arguments, const std::string& outputFile,
             const std::string& errorFile = {});

// Starts a program in a process group of its own (as a shell starts a job)
// with standard output and error into files; its process id.
pid_t startJob(const std::string& path, const std::vector<std::string>& arguments, const std::string& outputFile,
               const std::string& errorFile);

bool fileExists(const std::string& path);

// True when the application's last line in the plug-in log text is its
// "[VMain] Finish" line.
bool applicationEndedWithFinishLine(const std::string& thunkLog);

// Polls until the condition holds or the deadline passes; its last answer.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = kProcessDeadline);

// Waits for a child (or adopted orphan) to end; its exit code, -1 for an
// abnormal end, none when it still runs at the deadline.
std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds deadline = kProcessDeadline);

}  // namespace Pentimor::Test
