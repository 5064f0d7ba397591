#include "RunAeHost.h"

#include "AeHost.h"

#include "tools/host-support/InputsAndOutputs.h"

#include <QString>

#include <stdexcept>

using namespace Pentimor::HostSupport;

namespace Pentimor::AeTestHost {

namespace {

// The pictures of the options at full resolution (the host downsamples each
// frame as it renders it); every output of every instance checked (none an
// input) and its folder created. Throws std::invalid_argument for an output
// that is an input or of an unknown extension, std::runtime_error for a file
// problem. Once `stopped` holds, no further picture is read.
std::vector<FrameImage> readPictures(const AeHostOptions& options, const std::function<bool()>& stopped)
{
    std::vector<std::pair<std::string, std::string>> written;
    for (const auto& picture : options.pictures) {
        for (int instance = 1; instance <= options.instances; ++instance)
            written.emplace_back(picture.first, instanceOutput(picture.second, instance));
    }
    refuseOutputsThatAreInputs(written);
    std::vector<FrameImage> pictures;
    for (const auto& picture : options.pictures) {
        if (stopped && stopped())
            return pictures;
        pictures.push_back(loadFrameImage(QString::fromStdString(picture.first)));
    }
    for (const auto& picture : written)
        prepareOutput(picture.second);
    return pictures;
}

}  // namespace

int runAeHost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              std::function<bool()> stopped)
{
    AeHostOptions options;
    const CommandLine line = aeHostCommandLine(options);
    const auto takePositionals = [&options](const std::vector<std::string>& positionals) {
        takeAeHostPositionals(options, positionals);
    };
    if (const std::optional<int> done = readCommandLine(line, arguments, takePositionals, out, err))
        return *done;
    std::vector<FrameImage> pictures;
    try {
        pictures = readPictures(options, stopped);
    } catch (const std::invalid_argument& mistake) {
        err << "ae-host: " << mistake.what() << "\ntry 'ae-host --help'\n";
        return kExitUsage;
    } catch (const std::exception& failure) {
        err << "ae-host: " << failure.what() << "\n";
        return kExitFailure;
    }
    if (stopped && stopped())
        return kExitFailure;
    AeHost host(options, out, err);
    try {
        host.load();
    } catch (const std::exception& error) {
        err << "ae-host: " << error.what() << "\n";
        return kExitFailure;
    }
    if (options.listPresets || options.listParams)
        return host.runListing(stopped);
    return host.runSession(pictures, std::move(stopped));
}

}  // namespace Pentimor::AeTestHost
