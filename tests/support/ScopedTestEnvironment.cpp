/*
 * Gives each test environment a fresh folder under PENTIMOR_TEST_TMP, or /tmp when that is unset
 * or empty, makes its home, XDG, rpc and tmp subfolders and points the matching variables at them
 * through ScopedVariables, which restores the previous values. The destructor removes the folder
 * and ignores errors. sourceDir and binaryDir throw when ctest has not set their variables.
 */
#include "ScopedTestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Pentimor::Test {
namespace {

std::string makeTemporaryFolder()
{
    const char* base = std::getenv("PENTIMOR_TEST_TMP");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/pentimor-test-XXXXXX";
    // mkdtemp rewrites the six X characters in place, so it needs a writable NUL-terminated copy
    // of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        throw std::runtime_error("cannot create a temporary test folder");
    return buffer.data();
}

std::string requiredVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        throw std::runtime_error(std::string(name) + " is not set; run the test through ctest");
    return value;
}

}  // namespace

ScopedTestEnvironment::ScopedTestEnvironment()
    : root_(makeTemporaryFolder())
{
    for (const char* folder : {"home", "home/.local/share", "home/.config", "rpc", "tmp"})
        std::filesystem::create_directories(path(folder));
    set("HOME", path("home"));
    set("XDG_DATA_HOME", path("home/.local/share"));
    set("XDG_CONFIG_HOME", path("home/.config"));
    set("ORVEL_RPC_DIR", path("rpc"));
    set("TMPDIR", path("tmp"));
}

ScopedTestEnvironment::~ScopedTestEnvironment()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when the folder cannot be
    // removed.
    std::filesystem::remove_all(root_, ignored);
}

void ScopedTestEnvironment::set(const std::string& name, const std::optional<std::string>& value)
{
    variables_.set(name, value);
}

std::string sourceDir()
{
    return requiredVariable("PENTIMOR_SOURCE_DIR");
}
std::string samplePhotoPath()
{
    return sourceDir() + "/data/coffee.png";
}

std::string binaryDir()
{
    return requiredVariable("PENTIMOR_BINARY_DIR");
}

}  // namespace Pentimor::Test
