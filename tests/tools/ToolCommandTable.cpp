#include "ToolCommandTable.h"

#include "tests/service/AppProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace Pentimor::Test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string firstLineStartingWith(const std::string& text, const std::string& start)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(start, 0) == 0)
            return line;
    }
    return "";
}

}  // namespace

void runCommandTable(const std::string& tool, ScopedTestEnvironment& environment,
                     const std::vector<CommandCase>& cases)
{
    const std::string toolName = fs::path(tool).filename().string();
    const std::string out = environment.path("out");
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        fs::remove_all(out);
        fs::create_directories(out);
        if (c.prepare)
            c.prepare();
        const int status = runToEnd(tool, c.arguments, environment.path("stdout.txt"),
                                    environment.path("stderr.txt"));
        const std::string output = readFile(environment.path("stdout.txt"));
        const std::string errors = readFile(environment.path("stderr.txt"));
        EXPECT_EQ(status, c.status) << errors;
        const std::string first = c.status == 0 ? output.substr(0, output.find('\n'))
                                                : firstLineStartingWith(errors, toolName + ":");
        EXPECT_EQ(first.rfind(c.firstLine, 0), 0u) << "first line: " << first << "\n" << errors;
        EXPECT_EQ(namesIn(out), c.outputFolder);
    }
}

}  // namespace Pentimor::Test
