#pragma once

#include <string>

namespace Orvel::VRPC {

// The empty file whose name reserves a connection's base name: no other
// process's mkstemp takes that name while it exists, so no other connection
// makes channel files of the same names.

enum class Reservation { Created, Exists, Failed };

// Creates the reservation of `basename`: Created, or Exists when a file of
// that name is there already (the one sharedName() made, or another
// process's), or Failed.
Reservation reserveName(const std::string& basename) noexcept;

// Removes the reservation of `basename`: its file, when it is an empty regular
// file of this user (never a channel file or anything else).
void releaseName(const std::string& basename) noexcept;

// Holds the reservation of a Master's base name for the Master's life: the
// name stays reserved while the channel files exist, and no file is left per
// connection once they are gone. Declared before the channels, so that it is
// released after their files are removed.
class NameReservation {
public:
    // Reserves the name when `held` (a Master); a Slave holds nothing.
    NameReservation(std::string basename, bool held);
    ~NameReservation();
    NameReservation(const NameReservation&) = delete;
    NameReservation& operator=(const NameReservation&) = delete;

private:
    std::string basename_;
    bool held_;
};

}  // namespace Orvel::VRPC
