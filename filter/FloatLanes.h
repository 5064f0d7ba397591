#pragma once

namespace Pentimor::Filter {

// Four floats handled as one value, each lane with exactly the arithmetic of
// a single float (IEEE per lane, no fusing). Lets the three tensor fields of
// the orientation fill share one pass over their common mask.
typedef float FloatLanes __attribute__((vector_size(16)));

} // namespace Pentimor::Filter
