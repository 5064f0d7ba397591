#pragma once

#include <string>

namespace Pentimor::Test {

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

// Writes the text as the whole content of a file, creating its folders.
void writeFile(const std::string& path, const std::string& text);

}  // namespace Pentimor::Test
