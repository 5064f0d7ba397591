/*
 * Tests hostParamFor, which turns one parameter entry from the application into a HostParam
 * holding the PF_ParamDef given to the host. The type name picks the PF_Param type, and keys such
 * as def, value, min, max, name, caption, hidden and supervise fill the matching fields. The
 * result depends on the host code: for the ATve code, a checkbox becomes a two-choice popup. Name
 * pointers are checked through definition(), while plain values are read from def directly.
 */
#include "TreeText.h"

#include "plugins/ae/ParamMapping.h"

#include "VRPC/Message.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Pentimor::Test;

using namespace Pentimor::AE;

namespace {

// A host code without the popup-checkbox rule, used wherever the test does not need ATve.
constexpr std::int32_t kOtherHost = Orvel::VRPC::HostCode_AfterEffects;
constexpr std::int32_t kPopupCheckboxHost = Orvel::VRPC::HostCode_ATve;

// An entry that maps to nothing fails the test, and an empty HostParam is returned so the calling
// test can still run to its end.
HostParam mapped(const std::string& text, std::int32_t hostCode = kOtherHost)
{
    const std::optional<HostParam> param = hostParamFor(entry(text), hostCode);
    EXPECT_TRUE(param) << text;
    return param.value_or(HostParam {});
}

TEST(ParamMappingTest, TypesBecomeTheirHostParameters)
{
    const struct {
        const char* text;
        std::int32_t paramType;
    } cases[] = {
        {"type angle", PF_Param_ANGLE},        {"type slider", PF_Param_FLOAT_SLIDER},
        {"type button", PF_Param_BUTTON},      {"type startgroup", PF_Param_GROUP_START},
        {"type endgroup", PF_Param_GROUP_END}, {"type checkbox", PF_Param_CHECKBOX},
        {"type color", PF_Param_COLOR},        {"type combobox", PF_Param_POPUP},
    };
    for (const auto& known : cases)
        EXPECT_EQ(mapped(known.text).def.param_type, known.paramType) << known.text;
    // An unknown type name and an entry without any type both give no parameter.
    EXPECT_FALSE(hostParamFor(entry("type curve"), kOtherHost));
    EXPECT_FALSE(hostParamFor(entry("id 3"), kOtherHost));
}

TEST(ParamMappingTest, ComboboxChoicesFollowTheItemText)
{
    const HostParam three = mapped("type combobox\nvalues \"a|b|c\"\ndef 2");
    EXPECT_EQ(three.definition().u.pd.num_choices, 3);
    EXPECT_STREQ(three.definition().u.pd.u.namesptr, "a|b|c");
    EXPECT_EQ(three.def.u.pd.dephault, 2);
    EXPECT_EQ(three.def.u.pd.value, 2);

    // The choice count is one more than the number of bars, so "a|b|c" gives 3 and an empty text
    // still gives 1. Without def, the default is choice 1.
    const HostParam empty = mapped("type combobox\nvalues \"\"\nvalue 1");
    EXPECT_EQ(empty.def.u.pd.num_choices, 1);
    EXPECT_STREQ(empty.definition().u.pd.u.namesptr, "");
    EXPECT_EQ(empty.def.u.pd.dephault, 1);
}

TEST(ParamMappingTest, SliderDefaults)
{
    // Without min and max, both the valid range and the slider range are 0 to 100. def sets the
    // default and, when value is absent, the current value too; in the second entry, value 7
    // overrides def 5.
    const PF_FloatSliderDef bare = mapped("type slider\ndef 40").def.u.fs_d;
    EXPECT_EQ(bare.valid_min, 0);
    EXPECT_EQ(bare.slider_min, 0);
    EXPECT_EQ(bare.valid_max, 100);
    EXPECT_EQ(bare.slider_max, 100);
    EXPECT_EQ(bare.value, 40);
    EXPECT_EQ(bare.dephault, 40.0f);

    const PF_FloatSliderDef full = mapped("type slider\ndef 5\nmin -10\nmax 10\nvalue 7").def.u.fs_d;
    EXPECT_EQ(full.valid_min, -10);
    EXPECT_EQ(full.valid_max, 10);
    EXPECT_EQ(full.value, 7);
}

TEST(ParamMappingTest, ColorsAreStoredAsAlphaRedGreenBlue)
{
    // With neither def nor value, the colour is opaque black: alpha 0xFF, and red, green and blue
    // 0.
    const PF_ColorDef black = mapped("type color").def.u.cd;
    EXPECT_EQ(black.dephault.alpha, 0xFF);
    EXPECT_EQ(black.value.alpha, 0xFF);
    EXPECT_EQ(black.value.red + black.value.green + black.value.blue, 0);

    const PF_ColorDef color = mapped("type color\ndef 4278190080\nvalue 2164392772").def.u.cd;  // 0x81020344
    EXPECT_EQ(color.value.alpha, 0x81);
    EXPECT_EQ(color.value.red, 0x02);
    EXPECT_EQ(color.value.green, 0x03);
    EXPECT_EQ(color.value.blue, 0x44);
}

TEST(ParamMappingTest, AnglesAreFixedPoint)
{
    const PF_AngleDef angle = mapped("type angle\ndef 45.5").def.u.ad;
    // 45.5 * 65536 = 2981888. The valid range is plus or minus 180 * 65536 = 11796480. A value of
    // -0.75 gives -0.75 * 65536 = -49152 and overrides def 1.
    EXPECT_EQ(angle.value, 2981888);
    EXPECT_EQ(angle.dephault, 2981888);
    EXPECT_EQ(angle.valid_min, -11796480);
    EXPECT_EQ(angle.valid_max, 11796480);
    EXPECT_EQ(mapped("type angle\ndef 1\nvalue -0.75").def.u.ad.value, -49152);
}

TEST(ParamMappingTest, CheckboxesArePopupsForHostCodeFour)
{
    // With value true, both value and dephault are choice 2, "On". With def false and no value,
    // the value is choice 1, "Off".
    const HostParam onPopup = mapped("type checkbox\nid 9\ndef false\nvalue true", kPopupCheckboxHost);
    EXPECT_TRUE(onPopup.popupCheckbox);
    EXPECT_EQ(onPopup.def.param_type, PF_Param_POPUP);
    EXPECT_EQ(onPopup.def.u.pd.num_choices, 2);
    EXPECT_STREQ(onPopup.definition().u.pd.u.namesptr, "Off|On");
    EXPECT_EQ(onPopup.def.u.pd.dephault, 2);
    EXPECT_EQ(onPopup.def.u.pd.value, 2);  // a choice, not the all-zero field
    EXPECT_EQ(mapped("type checkbox\ndef false", kPopupCheckboxHost).def.u.pd.value, 1);

    // On other hosts the checkbox stays a checkbox, with 1 for true and an empty name pointer.
    const HostParam box = mapped("type checkbox\nid 9\ndef true");
    EXPECT_FALSE(box.popupCheckbox);
    EXPECT_EQ(box.def.u.bd.value, 1);
    EXPECT_EQ(box.def.u.bd.dephault, 1);
    EXPECT_STREQ(box.definition().u.bd.u.nameptr, "");
}

TEST(ParamMappingTest, NamesIdsAndFlags)
{
    const HostParam button =
        mapped("type button\nid 12\nname \"Reset\"\ncaption \"Do it\"\nhidden true\ndisabled true");
    // hidden and disabled add PF_PUI_DISABLED and PF_PUI_INVISIBLE on top of
    // PF_PUI_STD_CONTROL_ONLY, and the button gets PF_ParamFlag_SUPERVISE without asking for it.
    EXPECT_EQ(button.def.uu.id, 12);
    EXPECT_STREQ(button.def.name, "Reset");
    EXPECT_STREQ(button.definition().u.button_d.u.namesptr, "Do it");
    EXPECT_EQ(button.def.ui_flags, PF_PUI_STD_CONTROL_ONLY | PF_PUI_DISABLED | PF_PUI_INVISIBLE);
    EXPECT_EQ(button.def.flags, PF_ParamFlag_SUPERVISE);

    const HostParam plain = mapped("type startgroup\nsupervise true");
    // Without an id the id is -1. A group start gets no UI flags, and supervise true sets the
    // supervise flag.
    EXPECT_EQ(plain.def.uu.id, -1);
    EXPECT_EQ(plain.def.flags, PF_ParamFlag_SUPERVISE);
    EXPECT_EQ(plain.def.ui_flags, 0);
}

TEST(ParamMappingTest, LongNamesAreCutAtWholeCharacters)
{
    std::string name;
    for (int i = 0; i < 12; ++i)
        name += "\xE2\x82\xAC";
    // Twelve three-byte characters are 36 bytes. The name field keeps 30 bytes, ten whole
    // characters, rather than cutting into the eleventh.
    const HostParam param = mapped("type slider\nname \"" + name + "\"");
    EXPECT_EQ(std::strlen(param.def.name), 30u);
    EXPECT_EQ(std::string(param.def.name), name.substr(0, 30));
}

}  // namespace
