#pragma once

#include <QString>

#include <vector>

namespace Orvel {

// The kinds of folder the library knows. The numbers are fixed; 5 is unused.
enum class LocationKind : int {
    InstalledData = 0,
    UserData = 1,
    CommonData = 2,
    CommonDoc = 3,
    Log = 4,
    Binaries = 6,
    Help = 7,
    Config = 8,
    NN = 9,
    Cache = 10,
    Textures = 11,
    Presets = 12,
    UserPresets = 13,
    OrvelPresets = 14,
    FramePacks = 15,
    OrvelActions = 16,
    UserActions = 17,
    Plugins = 18,
    ColorProfiles = 19,
    UserDesktop = 20,
    UserDocuments = 21,
    UserDownloads = 22,
};

// The kind's fixed name ("InstalledData", "Log", ...); empty for an unknown value.
QString locationKindName(LocationKind kind);

// Every known kind, in the order of their numbers.
const std::vector<LocationKind>& allLocationKinds();

// Where each kind of file lives: the folders in priority order, the one folder
// written to, and the first folder holding a given file.
class Locations {
public:
    // Throws std::runtime_error "Locations::dirs(<name>): unhandled value" for an unknown kind.
    static std::vector<QString> dirs(LocationKind kind);
    // The first folder of the kind, created when missing. Throws std::logic_error
    // "Locations::writable(<name>) called; it's RO" for InstalledData and Binaries.
    static QString writable(LocationKind kind);
    // The first "<folder>/<fileName>" of the kind that exists; empty when none does.
    static QString findFile(LocationKind kind, const QString& fileName);
};

// Creates the folder and its missing parents when nothing exists at the path;
// returns the path either way.
QString ensurePathExists(const QString& path);

// The user's folder of this product: <user Application Support>/ORVEL/<product>.
QString userAppSupportDir();
// The system-wide folder of this product: <system root>/Application Support/ORVEL/<product>.
QString commonAppSupportDir();
// The user's home folder (always absolute).
QString homeDir();
// The resources folder of the application's bundle.
QString bundleResourcesDir();

// "ORVEL": names the maker's folders and the application's settings.
QString organizationName();

}  // namespace Orvel
