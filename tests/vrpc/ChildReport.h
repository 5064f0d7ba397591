#pragma once

#include "TestFiles.h"
#include "tests/support/ScopedTestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The lines that the test child reports (see TestChild.cpp), read after it
// has started.
inline std::vector<std::string> childReportLines(const std::string& reportPath)
{
    const std::optional<std::string> text = Pentimor::Test::waitForFile(reportPath);
    EXPECT_TRUE(text) << "the child wrote no report";
    std::vector<std::string> lines;
    std::istringstream stream(text.value_or(""));
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
