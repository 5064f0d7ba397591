#pragma once

#include "tests/support/ScopedVariables.h"

#include <optional>
#include <string>

namespace Pentimor::Test {

// Gives a test its own temporary folder and points HOME, XDG_DATA_HOME,
// XDG_CONFIG_HOME, ORVEL_RPC_DIR and TMPDIR into it, so that no test writes to
// the real home or system folders and tests can run in parallel. The previous
// values come back and the folder is removed when the object goes away.
class ScopedTestEnvironment {
public:
    ScopedTestEnvironment();
    ~ScopedTestEnvironment();
    ScopedTestEnvironment(const ScopedTestEnvironment&) = delete;
    ScopedTestEnvironment& operator=(const ScopedTestEnvironment&) = delete;

    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }

    // Sets (or with nullopt unsets) a further variable, restored at the end.
    void set(const std::string& name, const std::optional<std::string>& value);

private:
    std::string root_;
    ScopedVariables variables_;
};

// The project's source folder (for the sample photographs and fixtures).
std::string sourceDir();
// The sample photograph data/coffee.png of the source folder.
std::string samplePhotoPath();
// The build folder (for the built tools and bundles).
std::string binaryDir();

}  // namespace Pentimor::Test
