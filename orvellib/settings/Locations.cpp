/*
 * Maps each LocationKind to the folders where its files live, in priority order. The folders are
 * built from the platform's user, system and home folders and from the application bundle's
 * resources. Locations::dirs holds the mapping; writable creates and returns the first folder of a
 * writable kind, and findFile returns the first existing file across the list. The home, bundle
 * and resources folders are computed once per process in function statics, and a home or
 * executable path that cannot be found falls back to the absolute temporary folder. The kind table
 * supplies the names and the read-only flag.
 */
#include "orvellib/settings/Locations.h"

#include "orvellib/base/ExecutablePath.h"
#include "orvellib/base/ProductIdentity.h"
#include "orvellib/settings/JoinPath.h"
#include "VRPC/Bundle.h"
#include "VRPC/PlatformFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>
#include <stdexcept>

namespace Orvel {
namespace {

struct KindEntry {
    LocationKind kind;
    const char* name;
    bool writable;
};

// One entry per kind, in enum order; allLocationKinds keeps this order. Only InstalledData and
// Binaries are marked not writable, and Locations::writable throws for those two.
const std::array<KindEntry, 22> kindTable {{
    {LocationKind::InstalledData, "InstalledData", false},
    {LocationKind::UserData, "UserData", true},
    {LocationKind::CommonData, "CommonData", true},
    {LocationKind::CommonDoc, "CommonDoc", true},
    {LocationKind::Log, "Log", true},
    {LocationKind::Binaries, "Binaries", false},
    {LocationKind::Help, "Help", true},
    {LocationKind::Config, "Config", true},
    {LocationKind::NN, "NN", true},
    {LocationKind::Cache, "Cache", true},
    {LocationKind::Textures, "Textures", true},
    {LocationKind::Presets, "Presets", true},
    {LocationKind::UserPresets, "UserPresets", true},
    {LocationKind::OrvelPresets, "OrvelPresets", true},
    {LocationKind::FramePacks, "FramePacks", true},
    {LocationKind::OrvelActions, "OrvelActions", true},
    {LocationKind::UserActions, "UserActions", true},
    {LocationKind::Plugins, "Plugins", true},
    {LocationKind::ColorProfiles, "ColorProfiles", true},
    {LocationKind::UserDesktop, "UserDesktop", true},
    {LocationKind::UserDocuments, "UserDocuments", true},
    {LocationKind::UserDownloads, "UserDownloads", true},
}};

// A linear search that returns null for a value not in the table; locationKindName turns that into
// an empty name, and writable does not refuse it.
const KindEntry* findKind(LocationKind kind)
{
    for (const KindEntry& entry : kindTable) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

QString fromLocal(const std::string& path)
{
    return QString::fromStdString(path);
}

// A folder that stands in when no absolute home folder can be found, so that
// no folder is ever relative to the working directory.
// The plug-in logs fall back to the same folder.
QString absoluteFallbackFolder()
{
    return fromLocal(Platform::temporaryFolder());
}

// The user's Application Support folder (macOS "~/Library/Application Support").
QString userLibraryDir()
{
    return fromLocal(Platform::userApplicationSupportFolder());
}

// The system-wide Application Support folder (macOS "/Library/Application Support").
QString systemLibraryDir()
{
    return joinPath(fromLocal(Platform::systemFolderRoot()), QStringLiteral("Application Support"));
}

// The folder shared by all users (macOS "/Users/Shared/ORVEL").
QString sharedDir()
{
    return joinPath(fromLocal(Platform::systemFolderRoot()), QStringLiteral("Users/Shared/ORVEL"));
}

QString userLogDir()
{
    return joinPath(userLibraryDir(), QStringLiteral("ORVEL/Logs"));
}

QString commonLogDir()
{
    return joinPath(systemLibraryDir(), QStringLiteral("ORVEL/Logs"));
}

// The application's bundle: the one whose "Contents" folder holds the
// executable, else the executable's own folder.
QString mainBundleDir()
{
    // Computed on the first call and kept for the process. With no bundle found, an empty
    // executable path falls back to the temporary folder rather than to a relative one.
    static const QString folder = [] {
        const QString executable = executablePath();
        if (const auto bundle = VRPC::Bundle::containing(executable.toStdString()))
            return fromLocal(bundle->path());
        return executable.isEmpty() ? absoluteFallbackFolder() : QFileInfo(executable).absolutePath();
    }();
    return folder;
}

// Qt's folder for the location; one that Qt builds from a relative HOME is
// placed in the absolute home folder instead.
QString standardFolder(QStandardPaths::StandardLocation location, const QString& defaultName)
{
    // Example: a relative "Desktop" becomes "<home>/Desktop", and an empty result becomes
    // "<home>/<defaultName>". Only the last component of a relative path is kept, so "x/Desktop"
    // also gives "<home>/Desktop".
    const QString folder = QStandardPaths::writableLocation(location);
    if (QDir::isAbsolutePath(folder))
        return folder;
    return joinPath(homeDir(), folder.isEmpty() ? defaultName : QFileInfo(folder).fileName());
}

// The first list is taken by value so the second can be appended to that copy; the first list's
// folders stay ahead.
std::vector<QString> concat(std::vector<QString> first, const std::vector<QString>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

QString locationKindName(LocationKind kind)
{
    const KindEntry* entry = findKind(kind);
    return entry ? QString::fromLatin1(entry->name) : QString();
}

const std::vector<LocationKind>& allLocationKinds()
{
    static const std::vector<LocationKind> kinds = [] {
        std::vector<LocationKind> result;
        for (const KindEntry& entry : kindTable)
            result.push_back(entry.kind);
        return result;
    }();
    return kinds;
}

// The list is rebuilt on each call, apart from the cached home and resources folders, and nothing
// here checks that the folders exist. Presets recurses into UserPresets and then OrvelPresets, so
// user folders come first.
std::vector<QString> Locations::dirs(LocationKind kind)
{
    const QString resources = bundleResourcesDir();
    switch (kind) {
    case LocationKind::InstalledData:
    case LocationKind::Binaries:
    case LocationKind::NN:
    case LocationKind::Textures:
        return {resources};
    case LocationKind::UserData:
        return {userAppSupportDir(), commonAppSupportDir()};
    case LocationKind::CommonData:
        return {commonAppSupportDir(), resources};
    case LocationKind::CommonDoc:
        return {sharedDir()};
    case LocationKind::Log:
        // findFile searches the user, then the system-wide, then the shared log folder; writable
        // uses only the first, so the log file goes under the user's folder.
        return {userLogDir(), commonLogDir(), sharedDir()};
    case LocationKind::Help:
        return {joinPath(resources, QStringLiteral("help"))};
    case LocationKind::Config:
        return {homeDir(), sharedDir()};
    case LocationKind::Cache:
        // A sibling of the product folder with ".x64" appended to its name,
        // "<...>/ORVEL/<product>.x64", not a subfolder of it.
        return {userAppSupportDir() + QStringLiteral(".x64")};
    case LocationKind::Presets:
        return concat(dirs(LocationKind::UserPresets), dirs(LocationKind::OrvelPresets));
    case LocationKind::UserPresets:
        // The product folder itself is searched after its Presets subfolder.
        return {joinPath(userAppSupportDir(), QStringLiteral("Presets")), userAppSupportDir()};
    case LocationKind::OrvelPresets:
        return {joinPath(resources, QStringLiteral("Presets"))};
    case LocationKind::FramePacks:
        return {sharedDir(), resources};
    case LocationKind::OrvelActions:
        return {joinPath(resources, QStringLiteral("Presets/Actions"))};
    case LocationKind::UserActions:
        return {joinPath(userAppSupportDir(), QStringLiteral("Actions"))};
    case LocationKind::Plugins:
        return {joinPath(resources, QStringLiteral("plugins"))};
    case LocationKind::ColorProfiles: {
        const QString root = fromLocal(Platform::systemFolderRoot());
        return {joinPath(root, QStringLiteral("ColorSync/Profiles")),
                joinPath(root, QStringLiteral("System/ColorSync/Profiles"))};
    }
    case LocationKind::UserDesktop:
        return {standardFolder(QStandardPaths::DesktopLocation, QStringLiteral("Desktop"))};
    case LocationKind::UserDocuments:
        return {standardFolder(QStandardPaths::DocumentsLocation, QStringLiteral("Documents"))};
    case LocationKind::UserDownloads:
        return {standardFolder(QStandardPaths::DownloadLocation, QStringLiteral("Downloads"))};
    }
    // Reached only for a value outside every case, such as 5. Its name is then empty, giving
    // "Locations::dirs(): unhandled value".
    throw std::runtime_error("Locations::dirs(" + locationKindName(kind).toStdString() + "): unhandled value");
}

QString Locations::writable(LocationKind kind)
{
    const KindEntry* entry = findKind(kind);
    // A kind with no table entry passes this check; dirs then throws for it.
    if (entry && !entry->writable)
        throw std::logic_error("Locations::writable(" + locationKindName(kind).toStdString()
                               + ") called; it's RO");
    // Only the first folder of the list is created and returned; the others are left untouched.
    return ensurePathExists(dirs(kind).front());
}

QString Locations::findFile(LocationKind kind, const QString& fileName)
{
    // The first folder in priority order wins. QFileInfo::exists is also true for a folder of that
    // name, not just a file.
    for (const QString& folder : dirs(kind)) {
        const QString path = joinPath(folder, fileName);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString ensurePathExists(const QString& path)
{
    // When anything, even a plain file, exists at the path, nothing is created. mkpath from the
    // root also creates missing parents, and its result is not checked before the path is
    // returned.
    if (!QFileInfo::exists(path))
        QDir(QDir::rootPath()).mkpath(path);
    return path;
}

QString userAppSupportDir()
{
    // Example: "<user Application Support>/ORVEL/<product display name>". The display name keeps
    // its spaces here, unlike the lower-cased section name of the rules file.
    return joinPath(joinPath(userLibraryDir(), organizationName()), productDisplayName());
}

QString commonAppSupportDir()
{
    return joinPath(joinPath(systemLibraryDir(), organizationName()), productDisplayName());
}

QString homeDir()
{
    // Computed once; an empty home folder is replaced by the temporary folder, so the result is
    // never empty.
    static const QString folder = [] {
        const QString path = fromLocal(Platform::homeFolder());
        return path.isEmpty() ? absoluteFallbackFolder() : path;
    }();
    return folder;
}

QString bundleResourcesDir()
{
    // Cached for the process, like mainBundleDir, which it is built from.
    static const QString folder = joinPath(mainBundleDir(), QStringLiteral("Contents/Resources"));
    return folder;
}

QString organizationName()
{
    return QStringLiteral("ORVEL");
}

}  // namespace Orvel
