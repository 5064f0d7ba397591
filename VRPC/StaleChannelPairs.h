#pragma once

#include <string>

namespace Orvel::VRPC {

// Removes from the folder of `basename` the channel pairs that a Master which
// has ended without removing them (killed, or a host that crashed) left
// behind, with the mkstemp name file of each. Only what is proven stale goes:
// a regular channel file of this user, of the channel file size, whose
// writer (the process id in its header) no longer exists:
// - a pair goes when its Master, the writer of "_m2s", is gone and its
//   Slave, the writer of "_s2m", is gone or never wrote its id;
// - a lone "_s2m" goes when its writer is gone.
// A file whose writer id is still 0 (a Master creating its pair right now),
// a pair of which any process lives, a file of another user or any other
// kind of file, and the pair of `basename` itself are left alone. Every
// removal logs one line. Failures only leave files in place.
void removeStaleChannelPairs(const std::string& basename) noexcept;

}  // namespace Orvel::VRPC
