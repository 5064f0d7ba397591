/*
 * Answers the informational command-line options. takeOption finds and removes each option from
 * argv, and the first informational one present prints its report to standard output, one puts per
 * line. The reports come from the product version, the Locations folders, QLibraryInfo and the
 * resource listing, formatted with fmt.
 */
#include "orvellib/app/CommandLine.h"

#include "orvellib/app/ResourceListing.h"
#include "orvellib/base/ProductIdentity.h"
#include "orvellib/settings/Locations.h"

#include <QLibraryInfo>

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace Orvel {
namespace {

void printLine(const QString& text)
{
    // puts adds the newline after the UTF-8 bytes.
    std::puts(text.toUtf8().constData());
}
void printLine(const std::string& text)
{
    std::puts(text.c_str());
}

void printLocations()
{
    for (LocationKind kind : allLocationKinds()) {
        const std::string name = locationKindName(kind).toStdString();
        const std::vector<QString> folders = Locations::dirs(kind);
        // A kind with exactly one folder prints on one line; any other count, none included,
        // prints a bracketed list.
        if (folders.size() == 1) {
            printLine(fmt::format("Dir::{:s} = {:s}", name, folders.front().toStdString()));
            continue;
        }
        printLine(fmt::format("Dir::{:s} = [", name));
        for (const QString& folder : folders)
            printLine(fmt::format("  {:s}", folder.toStdString()));
        printLine(std::string("]"));
    }
}

void printQtPaths()
{
    struct NamedLocation {
        const char* name;
        QLibraryInfo::LibraryLocation location;
    };
    static const NamedLocation locations[] = {
        {"PrefixPath", QLibraryInfo::PrefixPath},
        {"DocumentationPath", QLibraryInfo::DocumentationPath},
        {"HeadersPath", QLibraryInfo::HeadersPath},
        {"LibrariesPath", QLibraryInfo::LibrariesPath},
        {"LibraryExecutablesPath", QLibraryInfo::LibraryExecutablesPath},
        {"BinariesPath", QLibraryInfo::BinariesPath},
        {"PluginsPath", QLibraryInfo::PluginsPath},
        {"ImportsPath", QLibraryInfo::ImportsPath},
        {"Qml2ImportsPath", QLibraryInfo::Qml2ImportsPath},
        {"ArchDataPath", QLibraryInfo::ArchDataPath},
        {"DataPath", QLibraryInfo::DataPath},
        {"TranslationsPath", QLibraryInfo::TranslationsPath},
        {"ExamplesPath", QLibraryInfo::ExamplesPath},
        {"TestsPath", QLibraryInfo::TestsPath},
        {"SettingsPath", QLibraryInfo::SettingsPath},
    };
    printLine(std::string("QLibraryInfo paths:"));
    for (const NamedLocation& entry : locations)
        printLine(fmt::format("{:s} => {:s}", entry.name, QLibraryInfo::location(entry.location).toStdString()));
}

void printResources()
{
    printLine(std::string("Built-in resources:"));
    printLine(listResources(QStringLiteral(":/")));
}

}  // namespace

bool takeOption(int* argc, char*** argv, const char* option)
{
    // With only the program name there is nothing to compare, and index 0 is never checked.
    if (*argc <= 1)
        return false;
    char** args = *argv;
    for (int i = 1; i < *argc; ++i) {
        if (std::strcmp(args[i], option) != 0)
            continue;
        char* taken = args[i];
        // Shifts later arguments down and puts the taken pointer last, so none is lost:
        // {"app","--qt","x"} with argc 3 becomes {"app","x","--qt"} with argc 2.
        for (int j = i; j + 1 < *argc; ++j)
            args[j] = args[j + 1];
        args[*argc - 1] = taken;
        --*argc;
        return true;
    }
    return false;
}

bool handleCommandLine(int* argc, char*** argv)
{
    // Consumed before the others and whatever its result, so it never remains in argv for later
    // parsing.
    takeOption(argc, argv, "--console");
    // Tried in this order: with both "--qt" and "--version", only the version prints and "--qt"
    // stays in argv.
    if (takeOption(argc, argv, "--version")) {
        printLine(productVersionString());
        return true;
    }
    if (takeOption(argc, argv, "--locations")) {
        printLocations();
        return true;
    }
    if (takeOption(argc, argv, "--qt")) {
        printQtPaths();
        return true;
    }
    if (takeOption(argc, argv, "--resources")) {
        printResources();
        return true;
    }
    // When no informational option is present, the program goes on with the remaining arguments.
    return false;
}

}  // namespace Orvel
