#pragma once

#include <functional>

namespace Pentimor {

// Shows the application's About box (modal) and returns when it is closed.
// While it is open, `stayOpen` is asked a few times a second; the box closes
// itself as soon as it answers false. An empty function keeps the box open
// until the user closes it.
void showAboutBox(const std::function<bool()>& stayOpen = {});

}  // namespace Pentimor
