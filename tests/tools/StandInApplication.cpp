#include "tests/tools/StandInApplication.h"

#include "tests/support/FileText.h"

#include <sys/stat.h>

#include <filesystem>

namespace Pentimor::Test {

namespace fs = std::filesystem;

std::string applicationScript(const ScopedTestEnvironment& environment, const std::string& lines)
{
    const std::string path = environment.path("application.sh");
    // The shebang lets the system run the script once it is marked executable.
    writeFile(path, "#!/bin/sh\n" + lines + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
}

std::string unstartableApplication(const ScopedTestEnvironment& environment)
{
    const std::string path = environment.path("not-executable.sh");
    // Mode 0644 makes the script readable but not executable, so starting it fails with permission
    // denied.
    writeFile(path, "#!/bin/sh\n");
    ::chmod(path.c_str(), 0644);
    return path;
}

std::string aeBundleRunning(const ScopedTestEnvironment& environment, const std::string& builtBundle,
                            const std::string& executable)
{
    const std::string bundle = environment.path("ae/PentimorVideoAE.plugin");
    fs::create_directories(bundle);
    fs::copy(builtBundle, bundle, fs::copy_options::recursive);
    const std::string application = bundle
        + "/Contents/Resources/PentimorVideoMain.app/Contents/Linux-x86-64/PentimorVideoMain";
    // The copied program is removed first because create_symlink fails when its target path
    // already exists.
    fs::remove(application);
    fs::create_symlink(executable, application);
    return bundle;
}

}  // namespace Pentimor::Test
