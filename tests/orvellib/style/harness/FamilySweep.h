#pragma once

#include "tests/orvellib/style/harness/FamilyStyles.h"
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleSweep.h"

#include <gtest/gtest.h>

// Installs a fresh style of the family as the application style, sweeps the
// targets with it and expects no fault; Qt's own style comes back afterwards.
inline void expectCleanSweep(const FamilyStyle& family, const std::vector<SweepTarget>& targets)
{
    auto* style = family.create();
    style->setScale(1.0);
    QPixmapCache::clear();
    QApplication::setStyle(style);
    const QStringList faults = runStyleSweep(*style, targets);
    EXPECT_TRUE(faults.isEmpty()) << faults.size()
                                  << " faults, first: " << faults.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    installQtStyle();
}
