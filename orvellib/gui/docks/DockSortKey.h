#pragma once

namespace Orvel::GUI {

class BaseDock;

// The order in which the registry asks docks for a zone: 1 for line and
// floating docks, 10 for panel groups, 100 for any other dock.
int dockSortKey(const BaseDock* dock);

}  // namespace Orvel::GUI
