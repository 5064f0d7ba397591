// Every complex control of every style, drawn, placed and hit-tested in every
// state, scale, option kind and size, leaves the painter and the option as it
// found them.
#include "FamilyStyles.h"
#include "InstalledStyle.h"
#include "support/StyleSweep.h"

#include <gtest/gtest.h>

void PrintTo(const FamilyStyle& style, std::ostream* out)
{
    *out << style.name;
}

namespace {

class ComplexSweep : public ::testing::TestWithParam<FamilyStyle> {};

TEST_P(ComplexSweep, LeavesPainterAndOptionUnchangedWithoutWarnings)
{
    auto* style = GetParam().create();
    style->setScale(1.0);
    QPixmapCache::clear();
    QApplication::setStyle(style);
    const QStringList faults = runStyleSweep(*style, complexTargets());
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: "
                                  << faults.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    installQtStyle();
}

INSTANTIATE_TEST_SUITE_P(Family, ComplexSweep, ::testing::ValuesIn(familyStyles),
                         [](const ::testing::TestParamInfo<FamilyStyle>& info) { return std::string(info.param.name); });

}  // namespace
