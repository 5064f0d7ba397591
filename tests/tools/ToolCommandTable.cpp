#include "ToolCommandTable.h"

#include "tests/service/AppProcess.h"
#include "tests/support/FileText.h"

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

// `first` followed by `then`.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The rows every tool that writes pictures shares; `victim` is the file the
// planted links point to.
std::vector<CommandCase> sharedCases(const std::string& toolName, ScopedTestEnvironment& environment,
                                     const PictureRun& run, const std::string& victim)
{
    const std::string out = environment.path("out/out.png");
    const std::string folder = environment.path("out");
    const std::vector<std::string> planted = {".out.png.partial-1.png", ".out.png.partial.png"};
    return {
        {joined(run.inputs, {out, "-h"}), 0, "usage: " + toolName},
        {{"--version"}, 0, toolName + " (Pentimor Video) 1.2.88"},
        {joined({"--frobnicate"}, joined(run.inputs, {out})), 2, toolName + ": unknown option --frobnicate"},
        {joined(run.inputs, {"/dev/null"}), 0, run.printed("/dev/null")},
        {joined(run.inputs, {"/dev/full"}), 1, toolName + ": cannot write /dev/full: No space left on device"},
        {joined(run.inputs, {folder}), 1, toolName + ": cannot write " + folder + ": Is a directory"},
        {joined(run.inputs, {out}),
         0,
         run.printed(out),
         {planted[0], planted[1], "out.png"},
         [=] {
             for (const std::string& name : planted)
                 fs::create_symlink(victim, folder + "/" + name);
         }},
    };
}

}  // namespace

void runCommandTable(const std::string& tool, ScopedTestEnvironment& environment, const PictureRun& run,
                     const std::vector<CommandCase>& cases)
{
    const std::string toolName = fs::path(tool).filename().string();
    const std::string out = environment.path("out");
    const std::string victim = environment.path("victim");
    writeFile(victim, "precious");
    std::vector<CommandCase> all = cases;
    for (CommandCase& shared : sharedCases(toolName, environment, run, victim))
        all.push_back(std::move(shared));
    for (const CommandCase& c : all) {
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
    EXPECT_EQ(readFile(victim), "precious");
}

}  // namespace Pentimor::Test
