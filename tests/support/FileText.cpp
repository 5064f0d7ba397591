/*
 * Whole-file helpers for tests: files are read and written as raw bytes, folder entries come back
 * sorted, and failures are quiet, since an unreadable file reads as empty and an unreadable folder
 * gives no names.
 */
#include "FileText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Pentimor::Test {

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overloads stop the loop at the first error instead of throwing, keeping the
    // names found until then.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Pentimor::Test
