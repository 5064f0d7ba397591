#pragma once

#include <string>
#include <vector>

namespace Pentimor::Test {

// A copy of the built PentimorVideoOFX bundle in a test's folder: its own copy
// of the module (so every copy loads with fresh process-wide state) and, in
// Contents/Resources, a link to the application bundle given (none when
// `appBundle` is empty).
std::string copyPluginBundle(const std::string& folder, const std::string& appBundle);

// The built render application's bundle.
std::string builtAppBundle();

// An application bundle in `folder` whose executable is `executable` itself.
std::string appBundleRunning(const std::string& folder, const std::string& executable);

// The text of the newest plug-in log in the test's log folder.
std::string pluginLogText();

// The process ids of "child pid after launch = <n>" lines, in order.
std::vector<int> launchedChildren(const std::string& logText);

// How many lines of the log contain `text`.
int countLines(const std::string& logText, const std::string& text);

}  // namespace Pentimor::Test
