#pragma once

#include <map>
#include <optional>
#include <string>

// Bundles keep the macOS structure on this platform:
//   <Name>.<ext>/Contents/Info.plist           (XML property list)
//   <Name>.<ext>/Contents/Linux-x86-64/<exe>    (binaries)
//   <Name>.<ext>/Contents/Resources/            (resources)
namespace Orvel::VRPC {

class Bundle {
public:
    // The bundle at this folder, when it has a "Contents" folder.
    static std::optional<Bundle> open(const std::string& bundlePath);
    // The bundle whose "Contents" folder holds this file.
    static std::optional<Bundle> containing(const std::string& filePath);

    const std::string& path() const { return path_; }
    std::string contentsPath() const;
    std::string resourcesPath() const;
    std::string binariesPath() const;

    // The binary named by "CFBundleExecutable" (else the bundle's own name
    // without its extension) in the binaries folder.
    std::string executablePath() const;

    // The string values of Info.plist; a key whose value is not a string maps
    // to nullopt. No dictionary when Info.plist is missing or unreadable.
    using InfoDictionary = std::map<std::string, std::optional<std::string>>;
    const std::optional<InfoDictionary>& info() const { return info_; }

private:
    explicit Bundle(std::string path);

    std::string path_;
    std::optional<InfoDictionary> info_;
};

// The bundle that holds this module (the plug-in, or the render application).
std::optional<Bundle> SelfBundle();

// Points SelfBundle() at another bundle folder for tests; "" restores the lookup.
void setSelfBundlePathForTesting(const std::string& bundlePath);

// A value of the bundle's information as text: "[no bundle]", "[no info]",
// "[No value for <key>]" or "[not a string]" where there is none.
std::string bundleInfoString(const std::optional<Bundle>& bundle, const std::string& key);

// "[M] Product: \t<executable>\nVersion: \t\t<version>\n" of the own bundle.
std::string productHeader();

}  // namespace Orvel::VRPC
