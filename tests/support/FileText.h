#pragma once

#include <string>
#include <vector>

namespace Pentimor::Test {

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

// Writes the text as the whole content of a file, creating its folders.
void writeFile(const std::string& path, const std::string& text);

// The names of the entries of a folder, sorted; none when it cannot be read.
std::vector<std::string> namesIn(const std::string& folder);

}  // namespace Pentimor::Test
