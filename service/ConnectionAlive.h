#pragma once

namespace Pentimor {

// True while the connection is up on both sides and the Master process exists.
// Safe on any thread: the receiver thread may be the one waiting for the
// About box that asks it.
bool connectionAlive();

}  // namespace Pentimor
