#pragma once

namespace Orvel::GUI {

// Where an element at index ends up after the element at from moved to to
// (every element between the two places shifts by one toward from).
int indexAfterMove(int index, int from, int to);

}  // namespace Orvel::GUI
