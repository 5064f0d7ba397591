/*
 * Finds the user's home, temporary and data folders from the environment, falling back to the
 * password database and fixed paths. Only absolute values are accepted, and each getter reads the
 * environment again on every call. The system folder root can be overridden, and the override is
 * guarded by a mutex.
 */
#include "VRPC/PlatformFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace Orvel::Platform {
namespace {

bool isAbsolute(const char* path)
{
    return path && path[0] == '/';
}

std::string passwordDatabaseHome()
{
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no suggested size, and 16384 bytes is used then.
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
    passwd entry {};
    passwd* result = nullptr;
    // The entry counts only when the lookup succeeded, found this user and names an absolute
    // folder.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result
        && isAbsolute(result->pw_dir))
        return result->pw_dir;
    return {};
}

std::mutex systemRootMutex;
std::string& systemRootOverride()
{
    // The override is built on first use, and every read and write of it holds systemRootMutex.
    static std::string root;
    return root;
}

}  // namespace

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (isAbsolute(home))
        return home;
    return passwordDatabaseHome();
}

std::string temporaryFolder()
{
    const char* temporary = std::getenv("TMPDIR");
    return isAbsolute(temporary) ? temporary : "/tmp";
}

std::string userApplicationSupportFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (isAbsolute(dataHome))
        return dataHome;
    const std::string home = homeFolder();
    return home.empty() ? temporaryFolder() : home + "/.local/share";
}

std::string systemFolderRoot()
{
    std::lock_guard<std::mutex> lock(systemRootMutex);
    const std::string& root = systemRootOverride();
    // The copy is made while the lock is held, so a concurrent setSystemFolderRootForTesting
    // cannot change it during the read.
    return root.empty() ? std::string("/usr/local/share") : root;
}

void setSystemFolderRootForTesting(const std::string& root)
{
    std::lock_guard<std::mutex> lock(systemRootMutex);
    systemRootOverride() = root;
}

}  // namespace Orvel::Platform
