#pragma once

#include <functional>

namespace Pentimor::Test {

// Runs `task` on this thread while it holds the dynamic loader's lock, as a
// host's thread holds it while dlclose runs a plug-in's destructors (which
// end the plug-in's connection and join its threads): from the destructor of
// a small test module that is loaded and unloaded for it. Any other thread
// that takes the lock meanwhile (dladdr, dlopen, dlsym and the like) waits
// until `task` has returned, so `task` bounds its own waits.
// Throws std::runtime_error when the module cannot be loaded or unloaded, and
// what `task` throws.
void whileUnloadingAModule(const std::function<void()>& task);

}  // namespace Pentimor::Test
