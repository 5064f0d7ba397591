/*
 * Tests the decisions made when answers from the render application reach the OFX plug-in: whether
 * an answered value replaces a host parameter's current value, whether its enabled state changes,
 * which id a host parameter name carries, and what a batch of changes reports. Each answer is
 * written as the body of a param entry and read through readParamEntries, so every case also
 * passes through that reader before the decision functions see it.
 */
#include "plugins/ofx/ChangeDecision.h"

#include "plugins/common/DescriptionReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Pentimor::OFX;

// Wraps the text in one param block and returns its first entry, and at(0) throws if the text
// reads as no entry at all.
Pentimor::Plugins::ParamEntry change(const std::string& text)
{
    return Pentimor::Plugins::readParamEntries("param { " + text + " }").at(0);
}

// Only the type and the option text are set; every other field keeps ParamDef's defaults.
ParamDef defOf(std::int32_t type, const std::string& values = "")
{
    ParamDef def;
    def.s_type = type;
    def.values = values;
    return def;
}

TEST(ValueChange, AnswersAreAppliedWhenTheyDifferOrAreForced)
{
    struct Case {
        const char* what;
        ParamDef def;
        ParamValue current;
        const char* answer;
        std::optional<ParamValue> expected;
    };
    // A slider 0.00005 away counts as unchanged unless forced, while a 0.5 step is applied, the
    // angle case included. A colour differing from 0xFF102030 only in its top byte is unchanged
    // unless forced, but 0xFF000000 changes the low bytes and is applied. With options "a|b|c",
    // index 3 is accepted.
    const Case cases[] = {
        {"slider within 0.00005", defOf(TypeSlider), ParamValue::ofDouble(10.0), "value 10.00005", std::nullopt},
        {"slider within 0.00005, forced", defOf(TypeSlider), ParamValue::ofDouble(10.0),
         "value 10.00005 force true", ParamValue::ofDouble(10.00005)},
        {"slider moved", defOf(TypeAngle), ParamValue::ofDouble(10.0), "value 10.5", ParamValue::ofDouble(10.5)},
        {"slider without value", defOf(TypeSlider), ParamValue::ofDouble(3.0), "hidden true", std::nullopt},
        {"checkbox", defOf(TypeCheckbox), ParamValue::ofBoolean(false), "value true", ParamValue::ofBoolean(true)},
        {"checkbox same", defOf(TypeCheckbox), ParamValue::ofBoolean(true), "value true", std::nullopt},
        {"choice 3", defOf(TypeCombobox, "a|b|c"), ParamValue::ofIndex(1), "value 3", ParamValue::ofIndex(3)},
        {"choice same, forced", defOf(TypeCombobox, "a|b|c"), ParamValue::ofIndex(2), "value 2 force true",
         ParamValue::ofIndex(2)},
        {"colour differing in alpha only", defOf(TypeColor), ParamValue::ofColour(0xFF102030u), "value 269492272",
         std::nullopt},  // 0x10102030
        {"colour differing in alpha only, forced", defOf(TypeColor), ParamValue::ofColour(0xFF102030u),
         "value 269492272 force true", ParamValue::ofColour(0x10102030u)},
        {"colour", defOf(TypeColor), ParamValue::ofColour(0xFF102030u), "value 4278190080",
         ParamValue::ofColour(0xFF000000u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ValueChange decision = decideValueChange(c.def, c.current, change(c.answer));
        // Every case here is an accepted answer, so any refusal text fails it.
        EXPECT_TRUE(decision.refusal.empty()) << decision.refusal;
        // An absent value means the host parameter is left as it is.
        ASSERT_EQ(decision.value.has_value(), c.expected.has_value());
        if (c.expected) {
            // Each field is compared on its own, so a wrong kind fails even when the number
            // matches.
            EXPECT_EQ(decision.value->kind, c.expected->kind);
            EXPECT_EQ(decision.value->number, c.expected->number);
            EXPECT_EQ(decision.value->boolean, c.expected->boolean);
            EXPECT_EQ(decision.value->index, c.expected->index);
            EXPECT_EQ(decision.value->colour, c.expected->colour);
        }
    }
}

TEST(ValueChange, AnswersTheHostParameterCannotHoldAreRefused)
{
    struct Case {
        ParamDef def;
        ParamValue current;
        const char* answer;
    };
    // For three options, 4 and 0 fall outside the accepted range, and forcing does not help. The
    // lowest int32 value and a number beyond 32 bits are refused too.
    const Case cases[] = {
        {defOf(TypeCombobox, "a|b|c"), ParamValue::ofIndex(1), "value 4"},
        {defOf(TypeCombobox, "a|b|c"), ParamValue::ofIndex(1), "value 0 force true"},
        {defOf(TypeCombobox, "a|b|c"), ParamValue::ofIndex(1), "value -2147483648"},
        {defOf(TypeCombobox, "a|b|c"), ParamValue::ofIndex(1), "value 99999999999"},
    };
    for (const Case& c : cases) {
        const ValueChange decision = decideValueChange(c.def, c.current, change(c.answer));
        EXPECT_FALSE(decision.value) << c.answer;
        EXPECT_FALSE(decision.refusal.empty()) << c.answer;
    }
    // Numbers that do not read as finite doubles leave a slider as it is.
    for (const char* answer : {"value nan force true", "value inf force true", "value 1e999 force true"}) {
        const ValueChange decision = decideValueChange(defOf(TypeSlider), ParamValue::ofDouble(2.0),
                                                       change(answer));
        // Either no value is produced or the current 2.0 is kept, so a non-finite reading never
        // reaches the slider.
        EXPECT_TRUE(!decision.value || decision.value->number == 2.0) << answer;
    }
}

TEST(EnabledState, ChangesOnlyWhenTheStateDiffers)
{
    struct Case {
        const char* answer;
        bool enabled;
        bool secret;
        std::optional<bool> expected;
    };
    // An answer naming neither hidden nor disabled never changes the state, and hidden true or
    // disabled true switches a parameter off. For a secret parameter, only an answer giving both
    // hidden false and disabled false turns it on.
    const Case cases[] = {
        {"id 1", true, false, std::nullopt},
        {"id 1", false, false, std::nullopt},
        {"hidden true", true, false, false},
        {"disabled true", true, false, false},
        {"disabled false", false, false, true},
        {"hidden false disabled false", false, false, true},
        {"hidden false disabled false", true, true, true},
        {"disabled false", true, true, std::nullopt},  // stays secret, counts as off
    };
    for (const Case& c : cases)
        EXPECT_EQ(decideEnabled(change(c.answer), c.enabled, c.secret), c.expected)
            << c.answer << " enabled " << c.enabled << " secret " << c.secret;
}

TEST(ParamName, TheIdFollowsThePrefix)
{
    struct Case {
        const char* name;
        std::optional<std::int32_t> id;
    };
    // A signed decimal must follow the "P_" prefix directly, and trailing text after the digits is
    // ignored ("P_12abc" is 12). The number must fit in int32, so 2147483647 is accepted and
    // 2147483648 or below -2147483648 gives no id.
    const Case cases[] = {
        {"P_12", 12},
        {"P_12abc", 12},
        {"P_-3", -3},
        {"P_0", 0},
        {"P_2147483647", 2147483647},
        {"P_", std::nullopt},
        {"P_-", std::nullopt},
        {"P_x1", std::nullopt},
        {"Q_12", std::nullopt},
        {"about", std::nullopt},
        {"P_2147483648", std::nullopt},
        {"P_-2147483649", std::nullopt},
        {"P_99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paramIdOfName(c.name), c.id) << c.name;
}

// The plug-in's own edits come back as batches of their own; reporting them
// would answer the answer being applied.
TEST(BatchReport, OneUserEditByIdHostChangesAsMinusOneOwnEditsNotAtAll)
{
    struct Case {
        std::optional<std::string> reason;
        std::vector<std::int32_t> userEdits;
        std::optional<std::int32_t> report;
    };
    const std::optional<std::string> none;
    // A user edit reports its id only when it is the single edit in the batch, and otherwise -1,
    // as do other reasons and a missing reason. A plug-in batch with no user edits reports
    // nothing, while user edits inside it follow the same one-or-minus-one rule.
    const Case cases[] = {
        {"OfxChangeUserEdited", {27}, 27},
        {"OfxChangeUserEdited", {27, 12}, -1},
        {"OfxChangeUserEdited", {}, -1},
        {"OfxChangeTime", {}, -1},
        {none, {}, -1},
        {"OfxChangePluginEdited", {}, std::nullopt},
        {"OfxChangePluginEdited", {12}, 12},
        {"OfxChangePluginEdited", {12, 13}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(batchReport(c.reason, c.userEdits), c.report)
            << c.reason.value_or("(none)") << ", " << c.userEdits.size() << " user edits";
}

}  // namespace
