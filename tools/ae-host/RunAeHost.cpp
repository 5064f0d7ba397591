#include "RunAeHost.h"

#include "AeHost.h"

#include <QString>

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
        try {
            pictures.push_back(loadFrameImage(QString::fromStdString(input)));
        } catch (const std::runtime_error& error) {
            err << "ae-host: " << error.what() << "\n";
            return 2;
        }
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
