// Every primitive element of every style, drawn in every state, scale, option
// kind and size, leaves the painter and the option as it found them.
#include "tests/orvellib/style/harness/FamilySweep.h"

namespace {

class PrimitiveSweep : public ::testing::TestWithParam<FamilyStyle> {};

TEST_P(PrimitiveSweep, LeavesPainterAndOptionUnchangedWithoutWarnings)
{
    expectCleanSweep(GetParam(), primitiveTargets());
}

INSTANTIATE_TEST_SUITE_P(Family, PrimitiveSweep, ::testing::ValuesIn(familyStyles), familyStyleName);

}  // namespace
