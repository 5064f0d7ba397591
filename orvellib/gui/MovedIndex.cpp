/*
 * For example, a move from 1 to 3 maps index 1 to 3, 2 to 1 and 3 to 2, and leaves 0 and 4 as they
 * are.
 */
#include "orvellib/gui/MovedIndex.h"

namespace Orvel::GUI {

int indexAfterMove(int index, int from, int to)
{
    if (index == from)
        return to;
    if (from < to && index > from && index <= to)
        return index - 1;
    if (to < from && index >= to && index < from)
        return index + 1;
    return index;
}

}  // namespace Orvel::GUI
