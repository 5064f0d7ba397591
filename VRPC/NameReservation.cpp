/*
 * Creates and removes the empty file that reserves a connection's base name. NameReservation ties
 * both steps to its own life, reserving in the constructor and releasing in the destructor, but
 * only when held.
 */
#include "VRPC/NameReservation.h"

#include "VRPC/ThunkLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Orvel::VRPC {

Reservation reserveName(const std::string& basename) noexcept
{
    // O_EXCL makes the call fail with EEXIST whenever any file already has the name, which is how
    // Exists is told apart from Failed.
    const int fd = ::open(basename.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return Reservation::Created;
    }
    return errno == EEXIST ? Reservation::Exists : Reservation::Failed;
}

void releaseName(const std::string& basename) noexcept
{
    struct stat status {};
    // lstat does not follow links. A link, a non-empty file or another user's file under the name
    // is therefore left in place.
    if (::lstat(basename.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != 0
        || status.st_uid != ::getuid())
        return;
    if (::unlink(basename.c_str()) == 0)
        thunkLogDebug("name reservation %s removed\n", basename.c_str());
}

NameReservation::NameReservation(std::string basename, bool held)
    : basename_(std::move(basename))
    , held_(held)
{
    if (held_ && reserveName(basename_) == Reservation::Failed)
        thunkLog("NameReservation : %s cannot be reserved\n", basename_.c_str());
}

NameReservation::~NameReservation()
{
    if (held_)
        releaseName(basename_);
}

}  // namespace Orvel::VRPC
