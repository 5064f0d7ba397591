/*
 * Checks the packing of RGB doubles into a 32-bit colour and back, and the text valuesTreeText
 * writes for a list of ids and values.
 */
#include "plugins/ofx/ParamValue.h"
#include "plugins/ofx/ValuesTree.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Pentimor::OFX;

TEST(ColourOfRgb, RoundsAndClampsEachChannel)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each channel is scaled by 255, rounded and held to 0 through 255, with NaN giving 0 and
    // alpha always 0xFF: 0.5 gives 127.5, which rounds to 0x80, and 0.2 gives 51, which is 0x33.
    EXPECT_EQ(colourOfRgb(1.0, 0.0, 0.5), 0xFFFF0080u);
    EXPECT_EQ(colourOfRgb(2.0, -1.0, nan), 0xFFFF0000u);
    EXPECT_EQ(colourOfRgb(1e300, -1e300, 0.2), 0xFFFF0033u);
    // rgbOfColour ignores the alpha byte 0x80 and divides each colour byte by 255, so packing its
    // result again gives back the same channels with alpha 0xFF.
    const std::array<double, 3> rgb = rgbOfColour(0x80FF0033u);
    EXPECT_EQ(rgb[0], 1.0);
    EXPECT_EQ(rgb[1], 0.0);
    EXPECT_EQ(rgb[2], 0x33 / 255.0);
    EXPECT_EQ(colourOfRgb(rgb[0], rgb[1], rgb[2]), 0xFFFF0033u);
}

TEST(ValuesTree, WritesIdAndValueByKind)
{
    ParamValue text;
    text.kind = KindText;
    text.text = "word";
    // The output is sorted by id whatever the input order; a value with no kind writes only its
    // id, and the colour 0xFF102030 is written as the decimal 4279246896.
    const std::string tree = valuesTreeText({{7, ParamValue::ofIndex(3)},
                                             {2, ParamValue::ofDouble(12.5)},
                                             {5, ParamValue {}},
                                             {6, ParamValue::ofBoolean(true)},
                                             {8, ParamValue::ofColour(0xFF102030u)},
                                             {9, text}});
    EXPECT_EQ(
        tree,
        "param\n{\n    id 2\n    value 12.5\n}\nparam\n{\n    id 5\n}\nparam\n{\n    id 6\n    value true\n}\n"
        "param\n{\n    id 7\n    value 3\n}\nparam\n{\n    id 8\n    value 4279246896\n}\n"
        "param\n{\n    id 9\n    value word\n}\n");
}

}  // namespace
