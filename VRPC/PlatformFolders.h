#pragma once

#include <string>

// Folder lookup of the platform layer. The plug-in logs and the application
// library both take the user's Application Support folder from here, so their
// log files always land in the same place.
namespace Orvel::Platform {

// The user's home folder: HOME when it is an absolute path, else the entry of
// the password database. Never a relative path; empty only when neither exists.
std::string homeFolder();

// The temporary folder: TMPDIR when it is an absolute path, else "/tmp".
std::string temporaryFolder();

// The user's Application Support folder: XDG_DATA_HOME when it is an absolute
// path, else "<home>/.local/share"; the temporary folder when there is no
// home folder at all.
std::string userApplicationSupportFolder();

// The folder under which the system-wide folders ("Application Support",
// "Users/Shared", colour profiles) are mapped: "/usr/local/share".
std::string systemFolderRoot();

// Redirects systemFolderRoot() for tests; an empty path restores the default.
void setSystemFolderRootForTesting(const std::string& root);

}  // namespace Orvel::Platform
