/*
 * Tests path joining and folder lookup. Every location kind resolves to absolute folders under a
 * per-test home and system root, writable folders get created, read-only and unknown kinds throw,
 * and findFile searches folders in order. The fixture redirects the system folders into its scoped
 * environment for its lifetime and clears the override afterwards. Helpers build expected paths
 * under the test home and the system root.
 */
#include "orvellib/settings/Locations.h"
#include "orvellib/settings/JoinPath.h"

#include "tests/support/ScopedTestEnvironment.h"
#include "VRPC/PlatformFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Orvel::LocationKind;
using Orvel::Locations;

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Gives each test its own home and points the system-wide folders into it.
class LocationsTest : public ::testing::Test {
protected:
    LocationsTest() { Orvel::Platform::setSystemFolderRootForTesting(environment.path("system")); }
    ~LocationsTest() override { Orvel::Platform::setSystemFolderRootForTesting({}); }

    QString userFolder(const char* relative) const { return q(environment.path("home/.local/share/")) + relative; }
    QString systemFolder(const char* relative) const { return q(environment.path("system/")) + relative; }
    // The trailing '/' keeps a sibling folder whose name merely starts with the root from counting
    // as inside it.
    bool insideTestFolder(const QString& path) const { return path.startsWith(q(environment.root()) + '/'); }

    Pentimor::Test::ScopedTestEnvironment environment;
};

// Returns the message of an Exception that call throws. Other exception types propagate and fail
// the test; a call that returns normally gives a fixed marker, so the comparison fails readably.
template <class Exception>
std::string thrownMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Exception& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

TEST(JoinPath, InsertsOneSeparatorOnlyWhereNeeded)
{
    EXPECT_EQ(Orvel::joinPath(QStringLiteral("/a/"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(Orvel::joinPath(QStringLiteral("/a"), QStringLiteral("b")), QStringLiteral("/a/b"));
    // An empty base yields the name alone, with no leading separator.
    EXPECT_EQ(Orvel::joinPath(QString(), QStringLiteral("b")), QStringLiteral("b"));
}

TEST_F(LocationsTest, EveryKindResolvesToAbsoluteFolders)
{
    // A change in the number of kinds fails here before the loop checks them.
    ASSERT_EQ(Orvel::allLocationKinds().size(), 22u);
    for (LocationKind kind : Orvel::allLocationKinds()) {
        const std::vector<QString> folders = Locations::dirs(kind);
        ASSERT_FALSE(folders.empty()) << Orvel::locationKindName(kind).toStdString();
        for (const QString& folder : folders)
            EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
    }
}

TEST_F(LocationsTest, FoldersMapToTheUserAndSystemFolders)
{
    const QString product = userFolder("ORVEL/Pentimor Video");
    const QString resources = Orvel::bundleResourcesDir();
    EXPECT_EQ(Orvel::userAppSupportDir(), product);
    EXPECT_EQ(Orvel::commonAppSupportDir(), systemFolder("Application Support/ORVEL/Pentimor Video"));
    EXPECT_EQ(Locations::dirs(LocationKind::Log),
              (std::vector<QString> {userFolder("ORVEL/Logs"), systemFolder("Application Support/ORVEL/Logs"),
                                     systemFolder("Users/Shared/ORVEL")}));
    // Presets are searched in the product's Presets folder, then the product folder, then the
    // bundle's Presets.
    EXPECT_EQ(Locations::dirs(LocationKind::Presets),
              (std::vector<QString> {product + "/Presets", product, resources + "/Presets"}));
    EXPECT_EQ(Locations::dirs(LocationKind::Cache), std::vector<QString> {product + ".x64"});
    EXPECT_EQ(Locations::dirs(LocationKind::Help), std::vector<QString> {resources + "/help"});
    EXPECT_EQ(Locations::dirs(LocationKind::Config).back(), systemFolder("Users/Shared/ORVEL"));
    EXPECT_TRUE(resources.endsWith(QStringLiteral("/Contents/Resources")));
}

TEST_F(LocationsTest, WritableFoldersAreCreated)
{
    // The kinds whose first folder lies in the home or system folders; the
    // others point into the application's bundle.
    const LocationKind kinds[] = {
        LocationKind::UserData,      LocationKind::CommonData,    LocationKind::CommonDoc,
        LocationKind::Log,           LocationKind::Config,        LocationKind::Cache,
        LocationKind::Presets,       LocationKind::UserPresets,   LocationKind::FramePacks,
        LocationKind::UserActions,   LocationKind::ColorProfiles, LocationKind::UserDesktop,
        LocationKind::UserDocuments, LocationKind::UserDownloads};
    for (LocationKind kind : kinds) {
        const QString folder = Locations::dirs(kind).front();
        ASSERT_TRUE(insideTestFolder(folder)) << folder.toStdString();
        EXPECT_EQ(Locations::writable(kind), folder);
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    }
    // The writable log folder is the user's, not one of the system folders listed after it.
    EXPECT_EQ(Locations::writable(LocationKind::Log), userFolder("ORVEL/Logs"));
}

TEST_F(LocationsTest, UnknownAndReadOnlyKindsThrowTheirMessages)
{
    EXPECT_EQ(thrownMessage<std::logic_error>([] { Locations::writable(LocationKind::InstalledData); }),
              "Locations::writable(InstalledData) called; it's RO");
    EXPECT_EQ(thrownMessage<std::logic_error>([] { Locations::writable(LocationKind::Binaries); }),
              "Locations::writable(Binaries) called; it's RO");
    // Values that are no kind, cast in directly, make dirs, writable and findFile all throw the
    // same runtime_error.
    for (int value : {5, 23, -1}) {
        const auto kind = static_cast<LocationKind>(value);
        const char* expected = "Locations::dirs(): unhandled value";
        EXPECT_EQ(thrownMessage<std::runtime_error>([kind] { Locations::dirs(kind); }), expected);
        EXPECT_EQ(thrownMessage<std::runtime_error>([kind] { Locations::writable(kind); }), expected);
        EXPECT_EQ(thrownMessage<std::runtime_error>([kind] { Locations::findFile(kind, QStringLiteral("x")); }),
                  expected);
    }
}

TEST_F(LocationsTest, FindFileReturnsTheFirstFolderHoldingTheFile)
{
    const QString name = QStringLiteral("LogRules.txt");
    // No folder holds the file yet, so the result is empty.
    EXPECT_TRUE(Locations::findFile(LocationKind::Log, name).isEmpty());

    // A file in the last Log folder is found; once the user's Log folder, which comes first, also
    // holds it, that earlier folder wins.
    const QString shared = Orvel::joinPath(Orvel::ensurePathExists(systemFolder("Users/Shared/ORVEL")), name);
    QFile(shared).open(QIODevice::WriteOnly);
    EXPECT_EQ(Locations::findFile(LocationKind::Log, name), shared);

    const QString user = Orvel::joinPath(Locations::writable(LocationKind::Log), name);
    QFile(user).open(QIODevice::WriteOnly);
    EXPECT_EQ(Locations::findFile(LocationKind::Log, name), user);
}

TEST_F(LocationsTest, RelativeHomeNeverGivesRelativeFolders)
{
    // Relative HOME and XDG_DATA_HOME must still give an absolute home and absolute folders for
    // every kind.
    environment.set("HOME", std::string("relative/home"));
    environment.set("XDG_DATA_HOME", std::string("relative/data"));
    EXPECT_TRUE(QDir::isAbsolutePath(Orvel::homeDir()));
    for (LocationKind kind : Orvel::allLocationKinds()) {
        for (const QString& folder : Locations::dirs(kind))
            EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
    }
}

}  // namespace
