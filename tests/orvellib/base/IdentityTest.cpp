/*
 * Checks the fixed identity values the library reports for this product, and that each
 * productVersionString() result can be changed by the caller without affecting later calls.
 */
#include "orvellib/base/ProductIdentity.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductIdentity, ValuesOfThisProduct)
{
    EXPECT_EQ(Orvel::productDisplayName(), QStringLiteral("Pentimor Video"));
    EXPECT_EQ(Orvel::productVersionString(), QStringLiteral("1.2.88.30723 plugin"));
    EXPECT_EQ(Orvel::productVersionString().size(), 19);
    EXPECT_EQ(Orvel::productId(), 114);
    EXPECT_EQ(Orvel::productKind(), 1);
}

TEST(ProductIdentity, VersionCallsReturnIndependentStrings)
{
    QString first = Orvel::productVersionString();
    first.append(QStringLiteral(" changed"));
    EXPECT_EQ(Orvel::productVersionString(), QStringLiteral("1.2.88.30723 plugin"));
}

}  // namespace
