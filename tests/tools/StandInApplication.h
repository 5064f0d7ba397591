#pragma once

#include "tests/support/ScopedTestEnvironment.h"

#include <string>

namespace Pentimor::Test {

// A render application that runs these shell lines: an executable script
// in the test's folder (its arguments are the application's: the channel
// name and the two log paths).
std::string applicationScript(const ScopedTestEnvironment& environment, const std::string& lines);

// A render application that cannot be started: a script in the test's folder
// without permission to execute it.
std::string unstartableApplication(const ScopedTestEnvironment& environment);

// A copy of the After Effects bundle at `builtBundle` in the test's folder
// whose render application is `executable`.
std::string aeBundleRunning(const ScopedTestEnvironment& environment, const std::string& builtBundle,
                            const std::string& executable);

}  // namespace Pentimor::Test
