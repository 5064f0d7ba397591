/*
 * Builds the bundles a session test runs against and reads back what the plug-in left in the
 * test's folders. Every bundle variant starts from a recursive copy of the built bundle with its
 * render application removed. It then puts an executable or a shell script in that place, and
 * scripts may hand over to vrpc-peer, whose output collects in transcript.txt. The readers join
 * every log file whose name begins OrvelRPC_ under the home log folder and count nonempty regular
 * files in the rpc folder.
 */
#include "SessionFixture.h"

#include "tests/support/FileText.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Pentimor::Test {

using namespace Pentimor::HostSupport;
using Pentimor::AeTestHost::AeHostOptions;

namespace fs = std::filesystem;

namespace {

constexpr int kPictureWidth = 64;
constexpr int kPictureHeight = 48;

std::string applicationExecutable(const std::string& bundle)
{
    return bundle + "/Contents/Resources/PentimorVideoMain.app/Contents/Linux-x86-64/PentimorVideoMain";
}

}  // namespace

SessionFixture::SessionFixture()
{
    // Sets ORVEL_RPC_LOG to "on" in the test's environment, which is in place before any host a
    // test builds.
    environment.set("ORVEL_RPC_LOG", "on");
}

std::string SessionFixture::builtBundle()
{
    return binaryDir() + "/bundles/PentimorVideoAE.plugin";
}

std::string SessionFixture::bundleWithoutApplication(const std::string& folder)
{
    const std::string bundle = environment.path(folder + "/PentimorVideoAE.plugin");
    // The folder is created and the built bundle copied into it, then the application executable
    // is removed so each variant can put its own there.
    fs::create_directories(bundle);
    fs::copy(builtBundle(), bundle, fs::copy_options::recursive);
    fs::remove(applicationExecutable(bundle));
    return bundle;
}

std::string SessionFixture::bundleWithApplication(const std::string& executable, const std::string& folder)
{
    const std::string bundle = bundleWithoutApplication(folder);
    fs::copy_file(executable, applicationExecutable(bundle));
    return bundle;
}

std::string SessionFixture::bundleRunning(const std::string& lines, const std::string& folder)
{
    const std::string bundle = bundleWithoutApplication(folder);
    const std::string script = applicationExecutable(bundle);
    // The temporary ofstream closes the script before chmod gives it mode 0755.
    std::ofstream(script) << "#!/bin/sh\n" << lines << "\n";
    chmod(script.c_str(), 0755);
    return bundle;
}

std::string SessionFixture::peerLines(const std::string& behaviour) const
{
    // exec replaces the shell, so the peer becomes the render application process. "$1" passes on
    // the shared name, and the peer's output is appended to transcript.txt.
    return "exec '" + binaryDir() + "/tools/vrpc-peer/vrpc-peer' slave \"$1\" " + behaviour + " >>'"
        + environment.path("transcript.txt") + "'";
}

std::string SessionFixture::scriptedBundle(const std::string& behaviour, const std::string& folder)
{
    return bundleRunning(peerLines(behaviour), folder);
}

std::string SessionFixture::bundleWithSecondStart(const std::string& secondStart, const std::string& folder)
{
    const std::string starts = environment.path(folder + "-starts");
    // Each start appends a line to the starts file. When the file then has exactly 2 lines, the
    // given lines run and are expected to exec; otherwise the built application is exec'd with all
    // the arguments.
    return bundleRunning("echo >>'" + starts + "'\nif [ \"$(wc -l <'" + starts + "')\" -eq 2 ]; then\n"
                             + secondStart + "\nfi\nexec '" + applicationExecutable(builtBundle()) + "' \"$@\"",
                         folder);
}

std::string SessionFixture::transcript() const
{
    return readFile(environment.path("transcript.txt"));
}

FrameImage SessionFixture::smallPicture() const
{
    // The sample photograph is resampled to 64 x 48.
    return resampleFrame(loadFrameImage(QString::fromStdString(samplePhotoPath())), kPictureWidth, kPictureHeight);
}

AeHostOptions SessionFixture::options(const std::string& bundle) const
{
    AeHostOptions options;
    options.bundle = bundle;
    return options;
}

std::string SessionFixture::pluginLog() const
{
    const fs::path folder = environment.path("home/.local/share/ORVEL/Logs");
    std::string text;
    std::error_code error;
    // A missing log folder sets error instead of throwing, so the result is empty text.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename().string().rfind("OrvelRPC_", 0) == 0)
            text += readFile(entry.path().string());
    return text;
}

int SessionFixture::alerts(const std::string& text) const
{
    const std::string log = pluginLog();
    const std::string shown = "Show string to user: ";
    int count = 0;
    // Each alert runs from its marker to the next "[M]:" or to the end of the log. Alerts whose
    // span contains the text are counted, so two matches inside one alert count once.
    for (std::size_t at = log.find(shown); at != std::string::npos; at = log.find(shown, at + 1)) {
        const std::size_t end = log.find("[M]:", at + shown.size());
        if (log.substr(at, end == std::string::npos ? std::string::npos : end - at).find(text)
            != std::string::npos)
            ++count;
    }
    return count;
}

int SessionFixture::channelFiles() const
{
    int count = 0;
    std::error_code error;
    // Empty files are not counted, and a missing rpc folder gives 0.
    for (const auto& entry : fs::directory_iterator(environment.path("rpc"), error))
        if (entry.is_regular_file() && entry.file_size() > 0)
            ++count;
    return count;
}

}  // namespace Pentimor::Test
