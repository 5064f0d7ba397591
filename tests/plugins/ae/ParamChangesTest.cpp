/*
 * Tests how answers from the render application, written as parameter entries in tree text, change
 * the host's PF_ParamDef records. applyChange decides per type whether the value differs or is
 * forced, converts it into the host field and sets the changed flag. It refuses values the host
 * type cannot hold and leaves the record as it was. applyChanges finds each entry's host parameter
 * by id through ParamTables, and updatedUiFlags touches only the bits an entry names.
 */
#include "ParamFixtures.h"
#include "PluginLogFixture.h"
#include "TreeText.h"

#include "plugins/ae/ParamChanges.h"
#include "plugins/ae/ParamUiFlags.h"

#include <gmock/gmock.h>

using namespace Pentimor::Test;

using namespace Pentimor::AE;
using ::testing::HasSubstr;

namespace {

// One row: a label, the host parameter type, the entry text sent as the answer, and whether
// applyChange must report the change as applied.
struct ChangeCase {
    const char* what;
    std::int32_t paramType;
    const char* answer;
    bool applied;
};

// Sets up a parameter of the case's type at its usual start value.
PF_ParamDef startingParam(std::int32_t paramType)
{
    PF_ParamDef def {};
    def.param_type = paramType;
    def.u.fs_d.value = 0;
    if (paramType == PF_Param_FLOAT_SLIDER)
        def.u.fs_d.value = 10.0;
    if (paramType == PF_Param_ANGLE)
        def.u.ad.value = 10 * 65536;
    if (paramType == PF_Param_POPUP) {
        // Popup values are choice numbers from 1 to num_choices; this one starts at the first of
        // three.
        def.u.pd.value = 1;
        def.u.pd.num_choices = 3;
    }
    // PF_Pixel8 is ordered alpha, red, green, blue, so this is opaque black. Its packed value
    // 0xFF000000 = 4278190080 is the one the "colour same" case sends.
    if (paramType == PF_Param_COLOR)
        def.u.cd.value = PF_Pixel8 {0xFF, 0, 0, 0};
    return def;
}

using ParamChangesTest = PluginLogFixture;

TEST_F(ParamChangesTest, ValuesChangeWhenTheyDifferOrAreForced)
{
    // A slider or angle difference of 0.00005 counts as no change, while 0.5 does. A forced entry
    // applies even an equal value, but a group start is never applied, forced or not. An entry
    // without a value changes nothing.
    const ChangeCase cases[] = {
        {"slider tiny difference", PF_Param_FLOAT_SLIDER, "value 10.00005", false},
        {"slider half", PF_Param_FLOAT_SLIDER, "value 10.5", true},
        {"slider forced", PF_Param_FLOAT_SLIDER, "value 10.00005\nforce true", true},
        {"slider same forced", PF_Param_FLOAT_SLIDER, "value 10\nforce true", true},
        {"slider absent value", PF_Param_FLOAT_SLIDER, "id 7", false},
        {"angle tiny", PF_Param_ANGLE, "value 10.00005", false},
        {"angle", PF_Param_ANGLE, "value 45.5", true},
        {"checkbox", PF_Param_CHECKBOX, "value true", true},
        {"checkbox same", PF_Param_CHECKBOX, "value false", false},
        {"colour", PF_Param_COLOR, "value 4278255360", true},
        {"colour same", PF_Param_COLOR, "value 4278190080", false},
        {"popup", PF_Param_POPUP, "value 3", true},
        {"popup same", PF_Param_POPUP, "value 1", false},
        {"group", PF_Param_GROUP_START, "value 1\nforce true", false},
    };
    for (const ChangeCase& change : cases) {
        PF_ParamDef def = startingParam(change.paramType);
        EXPECT_EQ(applyChange(entry(change.answer), def), change.applied) << change.what;
        // The changed flag is set exactly when the change applied; an equal or absent value leaves
        // change_flags at zero.
        EXPECT_EQ(def.uu.change_flags, change.applied ? PF_ChangeFlag_CHANGED_VALUE : 0) << change.what;
    }
}

TEST_F(ParamChangesTest, AppliedValuesLandInTheHostFields)
{
    PF_ParamDef slider = startingParam(PF_Param_FLOAT_SLIDER);
    applyChange(entry("value 10.5"), slider);
    EXPECT_EQ(slider.u.fs_d.value, 10.5);

    PF_ParamDef angle = startingParam(PF_Param_ANGLE);
    applyChange(entry("value 45.5"), angle);
    // 45.5 * 65536 = 2981888 in the host's fixed point.
    EXPECT_EQ(angle.u.ad.value, 2981888);

    PF_ParamDef color = startingParam(PF_Param_COLOR);
    applyChange(entry("value 2164392772"), color);  // 0x81020344
    // The packed value is read with alpha in the top byte, then red, green and blue.
    EXPECT_EQ(color.u.cd.value.alpha, 0x81);
    EXPECT_EQ(color.u.cd.value.red, 0x02);
    EXPECT_EQ(color.u.cd.value.green, 0x03);
    EXPECT_EQ(color.u.cd.value.blue, 0x44);
}

TEST_F(ParamChangesTest, ValuesTheHostCannotHoldAreRefused)
{
    // 40000 * 65536 = 2621440000 exceeds the signed 32-bit range, and -1e30 does by far more.
    // Popup values must lie in 1 to num_choices, which is 3 here. Force does not override any of
    // these limits.
    const ChangeCase cases[] = {
        {"angle beyond fixed point", PF_Param_ANGLE, "id 7\nvalue 40000", false},
        {"angle far beyond", PF_Param_ANGLE, "value -1e30\nforce true", false},
        {"popup zero", PF_Param_POPUP, "value 0", false},
        {"popup beyond choices", PF_Param_POPUP, "value 4", false},
        {"popup negative forced", PF_Param_POPUP, "value -2\nforce true", false},
    };
    for (const ChangeCase& change : cases) {
        PF_ParamDef def = startingParam(change.paramType);
        const PF_ParamDef before = def;
        EXPECT_FALSE(applyChange(entry(change.answer), def)) << change.what;
        // memcmp compares the whole record, not just the value field, so a refused change also
        // leaves change_flags and every other byte untouched.
        EXPECT_EQ(std::memcmp(&def, &before, sizeof def), 0) << change.what;
    }
    // The only refused entry carrying an id shows up in the log with both its id and its refused
    // value.
    EXPECT_THAT(logText(), HasSubstr("Change of parameter 7 not applied: value [40000]"));
}

TEST_F(ParamChangesTest, ChangesFindTheirHostParameterById)
{
    HostParamArray host;
    host.add(PF_Param_FLOAT_SLIDER).u.fs_d.value = 1;
    host.add(PF_Param_FLOAT_SLIDER).u.fs_d.value = 1;
    host.add(PF_Param_FLOAT_SLIDER).u.fs_d.value = 1;
    ParamTables tables;
    // ids maps a host index to the application's parameter id, and index 0 is the input layer, so
    // ids 30, 31 and 32 sit at indices 1, 2 and 3.
    tables.ids = {0, 30, 31, 32};
    tables.hostParamCount = 4;
    // Id 31 lands at index 2, and id 99 has no host parameter. Id 32 maps to index 3, which lies
    // beyond the three parameters passed, so it stays 1 with no flag. The entry without an id
    // reaches none of them.
    applyChanges(Pentimor::Plugins::readParamEntries(
                     "param { id 31\nvalue 5 }\nparam { id 99\nvalue 6 }\nparam { id 32\nvalue 7 }\n"
                     "param { value 8 }"),
                 tables, host.params(), 3);  // the host passes only three parameters
    EXPECT_EQ(host[1].u.fs_d.value, 1);
    EXPECT_EQ(host[2].u.fs_d.value, 5);
    EXPECT_EQ(host[2].uu.change_flags, PF_ChangeFlag_CHANGED_VALUE);
    EXPECT_EQ(host[3].u.fs_d.value, 1);
    EXPECT_EQ(host[3].uu.change_flags, 0);
}

TEST(ParamUiFlagsTest, AbsentKeysKeepTheirBits)
{
    // A bit that no entry names, which must survive every update.
    const std::int32_t other = PF_PUI_STD_CONTROL_ONLY;
    const struct {
        std::int32_t before;
        const char* answer;
        std::int32_t after;
    } cases[] = {
        {other, "id 1", other},
        {other | PF_PUI_DISABLED | PF_PUI_INVISIBLE, "id 1", other | PF_PUI_DISABLED | PF_PUI_INVISIBLE},
        {other, "disabled true", other | PF_PUI_DISABLED},
        {other | PF_PUI_INVISIBLE, "disabled true", other | PF_PUI_DISABLED | PF_PUI_INVISIBLE},
        {PF_PUI_DISABLED | PF_PUI_INVISIBLE, "hidden false", PF_PUI_DISABLED},
        {PF_PUI_DISABLED, "disabled false\nhidden true", PF_PUI_INVISIBLE},
    };
    // A key sets or clears only its own bit; a key left out keeps the bit as it was.
    for (const auto& flags : cases)
        EXPECT_EQ(updatedUiFlags(flags.before, entry(flags.answer)), flags.after) << flags.answer;
}

}  // namespace
