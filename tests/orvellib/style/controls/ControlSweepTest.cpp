// Every control element of every style, drawn in every state, scale, option
// kind and size, leaves the painter and the option as it found them.
#include "tests/orvellib/style/harness/FamilySweep.h"

namespace {

class ControlSweep : public ::testing::TestWithParam<FamilyStyle> {};

TEST_P(ControlSweep, LeavesPainterAndOptionUnchangedWithoutWarnings)
{
    expectCleanSweep(GetParam(), controlTargets());
}

INSTANTIATE_TEST_SUITE_P(Family, ControlSweep, ::testing::ValuesIn(familyStyles), familyStyleName);

}  // namespace
