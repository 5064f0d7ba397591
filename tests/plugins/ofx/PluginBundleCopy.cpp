/*
 * Lays out test fixtures on disk and reads the plug-in log. copyPluginBundle and appBundleRunning
 * build bundle folders under a given folder from the built bundles named by OFX_PLUGIN_BUNDLE and
 * OFX_APP_BUNDLE. pluginLogText returns the newest log's text, and launchedChildren and countLines
 * scan such text line by line.
 */
#include "PluginBundleCopy.h"

#include "tests/support/FileText.h"

#include "tools/ofx-host/PluginLog.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace Pentimor::Test {

std::string copyPluginBundle(const std::string& folder, const std::string& appBundle)
{
    const fs::path built(OFX_PLUGIN_BUNDLE);
    const fs::path bundle = fs::path(folder) / "PentimorVideoOFX.ofx.bundle";
    // copy_file does not create parent folders, so they are made first; with default options it
    // throws if a target already exists, so the folder must not hold a bundle yet.
    fs::create_directories(bundle / "Contents" / "Linux-x86-64");
    fs::create_directories(bundle / "Contents" / "Resources");
    fs::copy_file(built / "Contents" / "Info.plist", bundle / "Contents" / "Info.plist");
    fs::copy_file(built / "Contents" / "Linux-x86-64" / "PentimorVideoOFX.ofx",
                  bundle / "Contents" / "Linux-x86-64" / "PentimorVideoOFX.ofx");
    fs::copy_file(built / "Contents" / "Resources" / "orvel-normal.svg",
                  bundle / "Contents" / "Resources" / "orvel-normal.svg");
    // The link is made only when an application bundle is given, under Resources with the name
    // PentimorVideoMain.app.
    if (!appBundle.empty())
        fs::create_directory_symlink(appBundle, bundle / "Contents" / "Resources" / "PentimorVideoMain.app");
    return bundle.string();
}

std::string builtAppBundle()
{
    return OFX_APP_BUNDLE;
}

std::string appBundleRunning(const std::string& folder, const std::string& executable)
{
    const fs::path bundle = fs::path(folder) / "PentimorVideoMain.app";
    fs::create_directories(bundle / "Contents" / "Linux-x86-64");
    fs::copy_file(fs::path(OFX_APP_BUNDLE) / "Contents" / "Info.plist", bundle / "Contents" / "Info.plist");
    // The executable is linked rather than copied, next to the Info.plist copied from the built
    // application.
    fs::create_symlink(executable, bundle / "Contents" / "Linux-x86-64" / "PentimorVideoMain");
    return bundle.string();
}

std::string pluginLogText()
{
    const std::string log = Pentimor::OfxTestHost::newestPluginLog();
    // With no log found, this returns empty text instead of trying to read an empty path.
    return log.empty() ? std::string() : readFile(log);
}

std::vector<int> launchedChildren(const std::string& logText)
{
    std::vector<int> pids;
    const std::string marker = "child pid after launch = ";
    std::istringstream lines(logText);
    for (std::string line; std::getline(lines, line);) {
        const std::string::size_type at = line.find(marker);
        if (at != std::string::npos)
            pids.push_back(std::atoi(line.c_str() + at + marker.size()));
    }
    return pids;
}

int countLines(const std::string& logText, const std::string& text)
{
    std::istringstream lines(logText);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace Pentimor::Test
