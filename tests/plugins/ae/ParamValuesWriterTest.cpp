/*
 * Tests paramValuesText, which writes the host's current parameter values back as tree text for
 * the application. It writes one param block per host parameter after the input layer, with the id
 * from ParamTables, the name when there is one, any set flags, the type and the value in the
 * application's terms. Popups whose id is in popupCheckboxIds are written as checkboxes. Output
 * stops at the shortest of the id table, hostParamCount and the host's parameter count.
 */
#include "ParamFixtures.h"
#include "PluginLogFixture.h"

#include "plugins/ae/ParamValuesWriter.h"

#include "VRPC/PropertyTreeText.h"

#include <gmock/gmock.h>

using namespace Pentimor::Test;

using namespace Pentimor::AE;
using boost::property_tree::ptree;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class ParamValuesWriterTest : public PluginLogFixture {
protected:
    // One host parameter of each type, ids 101 and up.
    ParamValuesWriterTest()
    {
        host.add(PF_Param_ANGLE, "Angle").u.ad.value = 2981888;
        host.add(PF_Param_CHECKBOX, "Box").u.bd.value = 1;
        // The colour is given no name, so its block has no name line. Alpha 0x81 with red 0x02,
        // green 0x03 and blue 0x44 packs to 0x81020344 = 2164392772.
        host.add(PF_Param_COLOR).u.cd.value = PF_Pixel8 {0x81, 0x02, 0x03, 0x44};
        PF_ParamDef& onOff = host.add(PF_Param_POPUP, "OnOff");
        onOff.u.pd.value = 2;
        onOff.u.pd.u.namesptr = "Off|On";
        PF_ParamDef& combo = host.add(PF_Param_POPUP, "Combo");
        combo.u.pd.value = 3;
        combo.u.pd.u.namesptr = "a|b|c";
        PF_ParamDef& slider = host.add(PF_Param_FLOAT_SLIDER, "Slider");
        slider.u.fs_d.value = 12.5;
        slider.flags = PF_ParamFlag_SUPERVISE;
        slider.ui_flags = PF_PUI_DISABLED | PF_PUI_INVISIBLE;
        host.add(PF_Param_GROUP_START, "Group");
        host.add(PF_Param_GROUP_END);
        host.add(PF_Param_BUTTON, "Button").u.button_d.u.namesptr = "Press";
        tables.ids = {0, 101, 102, 103, 104, 105, 106, 107, 108, 109};
        tables.hostParamCount = 10;
        // Listing 104 makes the OnOff popup write as a checkbox, with choice 2 written as true.
        tables.popupCheckboxIds = {104};
    }

    std::string text() { return paramValuesText(tables, host.params(), host.count()); }
    ptree written() { return Orvel::VRPC::deserialize(text()); }

    HostParamArray host;
    ParamTables tables;
};

TEST_F(ParamValuesWriterTest, WritesEveryTypeInHostOrder)
{
    // Within a block the key order is fixed: id, name, supervise, disabled, hidden, type, then the
    // type's own keys such as values or caption. The angle 2981888 is written back as 2981888 /
    // 65536 = 45.5.
    const std::string expected =
        "param\n{\n    id 101\n    name Angle\n    type angle\n    value 45.5\n}\n"
        "param\n{\n    id 102\n    name Box\n    type checkbox\n    value true\n}\n"
        "param\n{\n    id 103\n    type color\n    value 2164392772\n}\n"
        "param\n{\n    id 104\n    name OnOff\n    type checkbox\n    value true\n}\n"
        "param\n{\n    id 105\n    name Combo\n    type combobox\n    value 3\n    values a|b|c\n}\n"
        "param\n{\n    id 106\n    name Slider\n    supervise true\n    disabled true\n    hidden true\n"
        "    type slider\n    value 12.5\n}\n"
        "param\n{\n    id 107\n    name Group\n    type startgroup\n}\n"
        "param\n{\n    id 108\n    type endgroup\n}\n"
        "param\n{\n    id 109\n    name Button\n    type button\n    caption Press\n}\n";
    EXPECT_EQ(text(), expected);
}

TEST_F(ParamValuesWriterTest, PopupCheckboxIsOffOnTheFirstChoice)
{
    // Index 4 is OnOff, id 104, and choice 1 must be written as false.
    host[4].u.pd.value = 1;
    int entries = 0;
    for (const auto& child : written()) {
        if (child.second.get<int>("id") == 104) {
            ++entries;
            EXPECT_EQ(child.second.get<std::string>("value"), "false");
        }
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(ParamValuesWriterTest, AnUnexpectedTypeIsSkippedWithItsLine)
{
    host[2].param_type = 42;
    host[3].param_type = PF_Param_LAYER;
    // Type 42 at Box and a layer type at the colour each drop one entry, so 9 becomes 7. Only the
    // unknown type is logged; the layer, type 0, is skipped without a line.
    EXPECT_EQ(written().size(), 7u);
    EXPECT_THAT(logText(), HasSubstr("Unexpected parameter type 42, name Box. Skipping\n"));
    EXPECT_THAT(logText(), Not(HasSubstr("type 0")));
}

TEST_F(ParamValuesWriterTest, ReadsNoFurtherThanTheTablesAndTheHostArray)
{
    const struct {
        std::int32_t hostParamCount;
        std::size_t tableLength;
        std::int32_t numParams;
        std::size_t entries;
    } cases[] = {{10, 10, 10, 9}, {20, 10, 10, 9}, {10, 4, 10, 3}, {10, 10, 5, 4}, {0, 10, 10, 0}, {10, 0, 10, 0}};
    for (const auto& limit : cases) {
        ParamTables cut = tables;
        cut.hostParamCount = limit.hostParamCount;
        cut.ids.resize(limit.tableLength);
        EXPECT_EQ(Orvel::VRPC::deserialize(paramValuesText(cut, host.params(), limit.numParams)).size(),
                  limit.entries)
            << limit.hostParamCount << " " << limit.tableLength << " " << limit.numParams;
    }
    // A null pointer at index 2 drops only that entry, 9 to 8, and a null array writes nothing at
    // all.
    host.clear(2);
    EXPECT_EQ(written().size(), 8u);
    EXPECT_EQ(paramValuesText(tables, nullptr, 10), "");
}

}  // namespace
