/*
 * Checks the parameter description the service sends for M2S_ParamsSetup. The whole tree is
 * compared against a golden text, the writers that append single entries are tested, and names are
 * looked up by id. It also checks that the slider slots and defaults agree with the parameter
 * table. The golden text shows the order the plug-ins see: the preset selector first, then three
 * groups, each framed by a startgroup and an endgroup entry around its sliders.
 */
#include "service/DescriptionTree.h"
#include "service/ParameterTable.h"
#include "service/ParamSettings.h"
#include "service/PresetList.h"
#include "VRPC/PropertyTreeText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Pentimor {
namespace {

// The answer to M2S_ParamsSetup with the built-in presets, as the plug-ins read it.
const char* const kDescriptionGolden = R"INFO(
param
{
    id 27
    name Preset
    supervise true
    type combobox
    def 2
    value 2
    values "Custom|Default|Abstract|Crazy Colors|Expanse|Extra Edges|Fine Strokes|Fresh|Fuzzy|Glass|Graceful|Heavy Strokes|Imagination|Intense|Landscape Broad|Landscape Intense|Landscape Light|Landscape Picture|Landscape Simple|Oil Art|Passion|Photographic|Portrait Classic|Portrait Close Up|Portrait Contrast|Portrait Details|Portrait Dream|Portrait Juicy|Sense|Small Brush|Spicy|Striking|Texture Oil|Total Oil|Varied Strokes|Vivid Art|Wide Strokes"
}
param
{
    id 1
    name Image
    type startgroup
}
param
{
    id 2
    name Region
    supervise true
    type slider
    def 3
    min 1
    max 15
    value 3
}
param
{
    id 3
    name "Gradient level"
    supervise true
    type slider
    def 13
    min 0
    max 100
    value 13
}
param
{
    id 4
    name Factor
    supervise true
    type slider
    def 3
    min 1
    max 10
    value 3
}
param
{
    id 5
    name "Tolerance stroke"
    supervise true
    type slider
    def 20
    min 5
    max 100
    value 20
}
param
{
    id 6
    name Finishing
    supervise true
    type slider
    def 2
    min 0
    max 100
    value 2
}
param
{
    id 7
    name Relief
    supervise true
    type slider
    def 20
    min 0
    max 100
    value 20
}
param
{
    id 8
    name "Vivid stroke"
    supervise true
    type slider
    def 0
    min 0
    max 100
    value 0
}
param
{
    id 9
    name Seed
    supervise true
    type slider
    def 0
    min 0
    max 9999
    value 0
}
param
{
    type endgroup
    id 10
}
param
{
    id 11
    name Strokes
    type startgroup
}
param
{
    id 12
    name "Thickness stroke"
    supervise true
    type slider
    def 40
    min 1
    max 100
    value 40
}
param
{
    id 13
    name "Length stroke"
    supervise true
    type slider
    def 40
    min 1
    max 100
    value 40
}
param
{
    id 14
    name "Min length stroke"
    supervise true
    type slider
    def 12
    min 1
    max 100
    value 12
}
param
{
    id 15
    name "Thickness hair"
    supervise true
    type slider
    def 30
    min 10
    max 100
    value 30
}
param
{
    id 16
    name "Density hair"
    supervise true
    type slider
    def 20
    min 1
    max 100
    value 20
}
param
{
    id 17
    name "Spread stroke"
    supervise true
    type slider
    def 16
    min 1
    max 100
    value 16
}
param
{
    type endgroup
    id 18
}
param
{
    id 19
    name Abstract
    type startgroup
}
param
{
    id 20
    name "Stroke hue"
    supervise true
    type slider
    def 0
    min 0
    max 90
    value 0
}
param
{
    id 21
    name "Stroke saturation"
    supervise true
    type slider
    def 0
    min 0
    max 40
    value 0
}
param
{
    id 22
    name "Stroke luminance"
    supervise true
    type slider
    def 0
    min 0
    max 100
    value 0
}
param
{
    id 23
    name "Deformation amount"
    supervise true
    type slider
    def 0
    min 0
    max 100
    value 0
}
param
{
    id 24
    name "Deformation detail"
    disabled true
    supervise true
    type slider
    def 12
    min 2
    max 25
    value 12
}
param
{
    id 25
    name "Deformation random"
    disabled true
    supervise true
    type slider
    def 1
    min 1
    max 9999
    value 1
}
param
{
    type endgroup
    id 26
}
)INFO";

TEST(ServiceParameterDescription, MatchesTheGoldenText)
{
    // The raw literal starts with a newline after its opening delimiter, so one is prepended to
    // the serialized text before comparing.
    EXPECT_EQ("\n" + Orvel::VRPC::serialize(describeParameters(presetList())), kDescriptionGolden);
}

TEST(ServiceParameterDescription, WritersAppendAndWriteFlagKeysInTheirOrder)
{
    boost::property_tree::ptree tree;
    // An end group writes its type before its id, unlike the other writers.
    addEndGroup(tree, 10);
    // The arguments run id, name, default, value, min, max and flags; flags 15 turns on all four
    // flag keys, written as disabled, hidden, supervise, force between name and type.
    addSliderParam(tree, 5, "", 1, 2, 0, 9, 15);
    addStartGroup(tree, 1, "Image");
    // Flags 0 writes no flag keys, and the values text comes out quoted because it holds a space.
    addComboboxParam(tree, 27, "P", 2, 3, "a b|c", 0);
    EXPECT_EQ(Orvel::VRPC::serialize(tree), R"INFO(param
{
    type endgroup
    id 10
}
param
{
    id 5
    name ""
    disabled true
    hidden true
    supervise true
    force true
    type slider
    def 1
    min 0
    max 9
    value 2
}
param
{
    id 1
    name Image
    type startgroup
}
param
{
    id 27
    name P
    type combobox
    def 2
    value 3
    values "a b|c"
}
)INFO");
}

TEST(ServiceParameterDescription, NamesOfParameters)
{
    int largestId = 0;
    // One past the largest id in the table gives an out-of-range case that stays valid as rows are
    // added.
    for (const ParameterInfo& info : parameterTable())
        largestId = std::max(largestId, info.id);
    // The end-group ids 10, 18 and 26 have no name, and ids outside the table, including 0 and -1,
    // give an empty name too.
    const std::pair<int, const char*> cases[] = {
        {27, "Preset"},
        {1, "Image"},
        {3, "Gradient level"},
        {19, "Abstract"},
        {25, "Deformation random"},
        {10, ""},
        {18, ""},
        {26, ""},
        {0, ""},
        {largestId + 1, ""},
        {-1, ""},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(parameterName(id), name) << id;
}

// The slider value block and the parameter table describe the same sliders:
// every slider has its own slot, the slot maps back to its id, and the block's
// default is the one the plug-ins are told.
TEST(ServiceParameterDescription, SliderSlotsAndDefaultsAgreeWithTheTable)
{
    std::size_t sliders = 0;
    for (const ParameterInfo& info : parameterTable()) {
        SCOPED_TRACE(info.id);
        const int slot = slotOfParamId(info.id);
        // Every row that is not a slider, groups and the selector alike, maps to slot -1.
        if (info.type != ParamType::Slider) {
            EXPECT_EQ(slot, -1);
            continue;
        }
        ASSERT_GE(slot, 0);
        ASSERT_LT(std::size_t(slot), kParamSettingsCount);
        // Slots are given in table order without gaps, so the nth slider in the table has slot n.
        EXPECT_EQ(std::size_t(slot), sliders);
        EXPECT_EQ(paramIdOfSlot(std::size_t(slot)), info.id);
        EXPECT_EQ(kDefaultParamSettings[std::size_t(slot)], info.def);
        ++sliders;
    }
    // The table holds exactly as many sliders as the settings block has slots.
    EXPECT_EQ(sliders, kParamSettingsCount);
}

// The sliders keep their order and defaults: the table may gain rows, but
// these keep their place relative to each other and their default values.
TEST(ServiceParameterDescription, SlidersKeepTheirOrderAndDefaults)
{
    // Twenty id and default pairs in the order the sliders must keep; for example Region (id 2)
    // defaults to 3 and Deformation random (id 25) to 1, as in the golden text.
    const std::pair<int, std::int32_t> sliders[] = {
        {2, 3},   {3, 13},  {4, 3},   {5, 20},  {6, 2},  {7, 20}, {8, 0},  {9, 0},  {12, 40}, {13, 40},
        {14, 12}, {15, 30}, {16, 20}, {17, 16}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 12}, {25, 1},
    };
    int previousSlot = -1;
    for (const auto& [id, def] : sliders) {
        const int slot = slotOfParamId(id);
        // Because the previous slot starts at -1, a missing slot of -1 fails here, and the next
        // assertion ends the test before -1 could index the settings.
        EXPECT_GT(slot, previousSlot) << id;
        ASSERT_GE(slot, 0) << id;
        EXPECT_EQ(kDefaultParamSettings[std::size_t(slot)], def) << id;
        previousSlot = slot;
    }
}

}  // namespace
}  // namespace Pentimor
