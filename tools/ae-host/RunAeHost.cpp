#include "RunAeHost.h"

#include "AeHost.h"

#include <QString>

#include <algorithm>
#include <stdexcept>

int runAeHost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              std::function<bool()> stopped)
{
    AeHostOptions options;
    try {
        options = parseAeHostOptions(arguments);
    } catch (const std::invalid_argument& error) {
        err << "ae-host: " << error.what() << "\n" << aeHostUsage() << "\n";
        return 2;
    }
    std::vector<FrameImage> pictures;
    for (const auto& [input, output] : options.pictures) {
        FrameImage frame;
        try {
            frame = loadFrameImage(QString::fromStdString(input));
        } catch (const std::runtime_error& error) {
            err << "ae-host: " << error.what() << "\n";
            return 2;
        }
        if (options.downsample > 1)
            frame = resampleFrame(frame, std::max(1, frame.width / options.downsample),
                                  std::max(1, frame.height / options.downsample));
        pictures.push_back(std::move(frame));
    }
    AeHost host(options, out, err);
    try {
        host.load();
    } catch (const std::exception& error) {
        err << "ae-host: " << error.what() << "\n";
        return 2;
    }
    return host.runSession(pictures, std::move(stopped));
}
