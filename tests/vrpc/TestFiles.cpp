/*
 * Helpers for the tests' files. waitForFile polls until a file appears, gives up after one minute,
 * and returns the file's text through readFile. makeBundle writes a bundle folder's
 * Contents/Info.plist around entries built with plistString.
 */
#include "TestFiles.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace Pentimor::Test {

std::optional<std::string> waitForFile(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // Checks every 5 ms, and returns nullopt only once the deadline has passed with the file still
    // absent.
    while (!std::filesystem::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return readFile(path);
}

std::string makeBundle(const std::string& folder, const std::string& name, const std::string& plistEntries)
{
    const std::string bundle = folder + "/" + name;
    // The bundle's Contents folder is not created here, so writeFile is relied on to make the
    // path.
    writeFile(bundle + "/Contents/Info.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n<dict>\n"
                  + plistEntries + "</dict>\n</plist>\n");
    return bundle;
}

std::string plistString(const std::string& key, const std::string& value)
{
    return "  <key>" + key + "</key>\n  <string>" + value + "</string>\n";
}

}  // namespace Pentimor::Test
