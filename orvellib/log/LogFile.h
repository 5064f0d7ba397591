#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace Orvel {

// Opens the application log file for writing. A new file is created with mode
// 0644 (less the umask); an existing one keeps its permissions. A file last
// modified more than a day ago is truncated; a younger one is appended to after
// three newlines. A symbolic link in the last path component is refused.
// Null when the file cannot be opened.
std::unique_ptr<QFile> openLogFile(const QString& path);

}  // namespace Orvel
