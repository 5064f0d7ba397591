/*
 * Opens the log file through POSIX calls so that it can tell a new file from an existing one and
 * refuse a symbolic link. It then hands the descriptor to a QFile that owns it.
 */
#include "orvellib/log/LogFile.h"

#include <QDateTime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Orvel {
namespace {

bool modifiedMoreThanADayAgo(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return false;
    // Converts the modification time to milliseconds since the epoch; if fstat fails, the file
    // counts as recent.
    const qint64 modifiedMs = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(modifiedMs) < QDateTime::currentDateTime().addDays(-1);
}

}  // namespace

std::unique_ptr<QFile> openLogFile(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
    // O_EXCL makes creation atomic; it fails with EEXIST when the file already exists, which is
    // how `created` is known.
    int fd = ::open(nativePath.constData(), flags | O_CREAT | O_EXCL, 0644);
    const bool created = fd >= 0;
    // Only an existing file is opened again; any other error leaves fd negative.
    if (!created && errno == EEXIST)
        fd = ::open(nativePath.constData(), flags);
    if (fd < 0)
        return nullptr;

    // Only an existing file older than a day is emptied. If ftruncate fails, the file is kept and
    // appended to as if it were young.
    const bool truncated = !created && modifiedMoreThanADayAgo(fd) && ::ftruncate(fd, 0) == 0;
    auto file = std::make_unique<QFile>();
    // AutoCloseHandle gives the descriptor to the QFile; if that open fails, the descriptor is
    // closed here instead.
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    // The three newlines separate this run's lines from text already in the file.
    if (!created && !truncated)
        file->write("\n\n\n");
    return file;
}

}  // namespace Orvel
