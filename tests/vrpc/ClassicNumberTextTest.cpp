/*
 * Checks that classicText, classicNumber and classicTranslator write and read numbers with a point
 * and no grouping while the fixture holds a global locale with a decimal comma. It also checks
 * that text that is not wholly a number parses to nothing.
 */
#include "tests/support/ScopedCommaLocale.h"

#include "VRPC/ClassicNumberText.h"

#include <gtest/gtest.h>

#include <locale>

namespace {

using namespace Orvel::VRPC;

// Numbers under a global locale with a decimal comma.
class ClassicNumberTextTest : public ::testing::Test {
private:
    // As a member, it is built before each test body and undone after it, so the comma locale
    // covers exactly each test.
    Pentimor::Test::ScopedCommaLocale commaLocale_;
};

TEST_F(ClassicNumberTextTest, NumbersUseThePointWhateverTheGlobalLocale)
{
    EXPECT_EQ(classicText(12.5), "12.5");
    EXPECT_EQ(classicText(1234567), "1234567");
    EXPECT_EQ(classicNumber<double>("12.5"), 12.5);
    EXPECT_EQ(classicNumber<int>("1234567"), 1234567);

    boost::property_tree::ptree tree;
    // Written through the translator, the stored text is what get<std::string> reads back
    // unchanged.
    tree.put("value", 1234.5, classicTranslator<double>());
    EXPECT_EQ(tree.get<std::string>("value"), "1234.5");
    EXPECT_EQ(tree.get<double>("value", 0.0, classicTranslator<double>()), 1234.5);
}

TEST_F(ClassicNumberTextTest, TextThatIsNotWhollyANumberIsNone)
{
    // "12,5" fails even under the comma locale. "1.234" fails as an int because the point is not
    // part of a whole number.
    for (const char* text : {"12,5", "", "abc", "12.5x", "1.234"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(classicNumber<int>(text));
    }
    EXPECT_FALSE(classicNumber<double>("12,5"));
}

}  // namespace
