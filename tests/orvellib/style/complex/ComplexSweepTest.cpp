// Every complex control of every style, drawn, placed and hit-tested in every
// state, scale, option kind and size, leaves the painter and the option as it
// found them.
#include "tests/orvellib/style/harness/FamilySweep.h"

namespace {

class ComplexSweep : public ::testing::TestWithParam<FamilyStyle> {};

TEST_P(ComplexSweep, LeavesPainterAndOptionUnchangedWithoutWarnings)
{
    expectCleanSweep(GetParam(), complexTargets());
}

INSTANTIATE_TEST_SUITE_P(Family, ComplexSweep, ::testing::ValuesIn(familyStyles), familyStyleName);

}  // namespace
