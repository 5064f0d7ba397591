#include "DriverProcess.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>

#include <gtest/gtest.h>

namespace {

class CommandLineProcessTest : public ::testing::Test {
protected:
    Pentimor::Test::ScopedTestEnvironment environment;
};

TEST_F(CommandLineProcessTest, VersionPrintsTheVersionAndExits)
{
    const DriverResult result = runDriver({QStringLiteral("--console"), QStringLiteral("--version")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, QStringLiteral("1.2.88.30723 plugin\n"));
    EXPECT_TRUE(result.standardError.isEmpty()) << result.standardError.toStdString();
}

TEST_F(CommandLineProcessTest, QtPrintsTheLibraryLocations)
{
    const DriverResult result = runDriver({QStringLiteral("--qt")});
    EXPECT_EQ(result.exitCode, 0);
    const QStringList lines = result.standardOutput.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 17);  // the title, 15 locations, the empty rest after the last newline
    EXPECT_EQ(lines[0], QStringLiteral("QLibraryInfo paths:"));
    EXPECT_EQ(lines[1], QStringLiteral("PrefixPath => ") + QLibraryInfo::location(QLibraryInfo::PrefixPath));
    EXPECT_EQ(lines[7], QStringLiteral("PluginsPath => ") + QLibraryInfo::location(QLibraryInfo::PluginsPath));
    EXPECT_EQ(lines[15], QStringLiteral("SettingsPath => ") + QLibraryInfo::location(QLibraryInfo::SettingsPath));
}

TEST_F(CommandLineProcessTest, LocationsPrintEveryKindInsideTheBundle)
{
    // A copy of the program in a bundle layout takes its resources folder from the bundle.
    const QString bundle = QString::fromStdString(environment.path("Test.app"));
    const QString program = bundle + QStringLiteral("/Contents/Linux-x86-64/orvellib_app_driver");
    ASSERT_TRUE(QDir().mkpath(bundle + QStringLiteral("/Contents/Linux-x86-64")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(APPLIB_DRIVER), program));

    const DriverResult result = runDriver({QStringLiteral("--locations")}, program);
    EXPECT_EQ(result.exitCode, 0);
    const QString resources = bundle + QStringLiteral("/Contents/Resources");
    const QString product = QString::fromStdString(environment.path("home/.local/share/ORVEL/Pentimor Video"));
    const QString& out = result.standardOutput;
    EXPECT_TRUE(out.startsWith(QStringLiteral("Dir::InstalledData = ") + resources + '\n')) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\nDir::Help = ") + resources + QStringLiteral("/help\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("\nDir::Presets = [\n  ") + product + QStringLiteral("/Presets\n  ")
                             + product + QStringLiteral("\n  ") + resources + QStringLiteral("/Presets\n]\n")));
    EXPECT_EQ(out.count(QStringLiteral("Dir::")), 22);
    EXPECT_TRUE(out.endsWith(QStringLiteral("\nDir::UserDownloads = ")
                             + QString::fromStdString(environment.path("home/Downloads\n"))));
}

TEST_F(CommandLineProcessTest, ResourcesListTheCompiledInFiles)
{
    const DriverResult result = runDriver({QStringLiteral("--resources")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.standardOutput.startsWith(QStringLiteral("Built-in resources:\n")));
    EXPECT_TRUE(result.standardOutput.contains(QStringLiteral("\n:/applib-test/sample.txt\n")));
    EXPECT_TRUE(result.standardOutput.endsWith(QStringLiteral("\n\n")));
}

}  // namespace
