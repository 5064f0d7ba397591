/*
 * Checks the answers the service gives to a parameter edit: which preset the selector should show,
 * which slider values a chosen preset forces, and whether the two deformation sub-sliders are
 * shown. Helpers build the values tree a plug-in sends (the sliders plus the selector, id 27).
 * They flatten an answer tree to one line per changed parameter and write the expected
 * forced-preset text. The last tests feed the same answer through the raw payload, which is a
 * three-int header followed by the values text.
 */
#include "service/ParamChangeAnswer.h"
#include "PresetTable.h"
#include "service/PresetList.h"
#include "service/ValuesText.h"
#include "VRPC/PropertyTreeText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace Pentimor {
namespace {

using boost::property_tree::ptree;

// The values tree of an OpenFX plug-in: the 20 sliders and the selector.
ptree valuesOf(const ParamSettings& settings, long long selector)
{
    ptree tree;
    for (std::size_t slot = 0; slot < settings.size(); ++slot) {
        ptree child;
        child.put("id", paramIdOfSlot(slot));
        child.put("value", settings[slot]);
        tree.add_child("param", child);
    }
    ptree child;
    // The selector is id 27 and follows all sliders; its value is a long long so that the cases
    // can pass INT_MIN and INT_MAX.
    child.put("id", 27);
    child.put("value", selector);
    tree.add_child("param", child);
    return tree;
}

// One line per child: "<id>: key=value key=value".
std::string compact(const ptree& changes)
{
    std::string text;
    for (const auto& entry : changes) {
        std::string line;
        for (const auto& leaf : entry.second)
            line += (line.empty() ? "" : " ") + leaf.first + "=" + leaf.second.data();
        text += line + "\n";
    }
    return text;
}

const ParamSettings& presetSettings(const char* name)
{
    for (const auto& [presetName, settings] : Test::kBuiltinPresetTable) {
        if (std::strcmp(presetName, name) == 0)
            return settings;
    }
    // An unknown preset name throws, so a mistyped name fails the test instead of comparing
    // against wrong values.
    throw std::logic_error(name);
}

ParamSettings with(ParamSettings settings, std::size_t slot, std::int32_t value)
{
    settings[slot] = value;
    return settings;
}

std::string forcedValues(const ParamSettings& settings)
{
    std::string text;
    for (std::size_t slot = 0; slot < settings.size(); ++slot) {
        text += "id=" + std::to_string(paramIdOfSlot(slot)) + " value=" + std::to_string(settings[slot])
            + " force=true";
        // From the deformation detail slot on, each line also carries hidden, disabled and
        // supervise; both flags are true exactly when the deformation amount is 0.
        if (slot >= slotOf(ParamDeformationDetail)) {
            const char* hidden = settings[slotOf(ParamDeformationAmount)] ? "false" : "true";
            text += std::string(" hidden=") + hidden + " disabled=" + hidden + " supervise=true";
        }
        text += "\n";
    }
    return text;
}

const std::string kDeformationOn = "id=24 hidden=false disabled=false supervise=true\n"
                                   "id=25 hidden=false disabled=false supervise=true\n";
const std::string kDeformationOff = "id=24 hidden=true disabled=true supervise=true\n"
                                    "id=25 hidden=true disabled=true supervise=true\n";

// changedId is the parameter the edit touched, and expected is the compact text of the answer,
// empty when nothing has to change.
struct ChangeCase {
    const char* what;
    int changedId;
    ParamSettings sliders;
    long long selector;
    std::string expected;
};

TEST(ServiceParamChangeAnswer, AnswersEdits)
{
    const ParamSettings& crazy = presetSettings("Crazy Colors");
    const ParamSettings& glass = presetSettings("Glass");
    const ParamSettings custom = with(kDefaultParamSettings, slotOf(ParamRegion), 14);
    // The selector counts from 1 along the preset list: 1 is Custom, 3 forces Abstract, 37 forces
    // Wide Strokes and 38 lies beyond the list, so it gets no answer. After a slider edit, the
    // selector moves to the matching preset, or to 1 when no preset matches.
    const ChangeCase cases[] = {
        {"slider edit that matches Crazy Colors", 2, crazy, 2, "id=27 value=4\n"},
        {"choosing Abstract forces its values", 27, custom, 3, forcedValues(presetSettings("Abstract"))},
        {"choosing Default forces the defaults", 27, crazy, 2, forcedValues(kDefaultParamSettings)},
        {"choosing Wide Strokes", 27, custom, 37, forcedValues(presetSettings("Wide Strokes"))},
        {"deformation 0 hides its sub-parameters, then Glass matches", 23, glass, 3,
         kDeformationOff + "id=27 value=10\n"},
        {"deformation on shows them", 23, presetSettings("Abstract"), 3, kDeformationOn},
        {"selector still matches its preset", 2, crazy, 4, ""},
        {"Custom while the sliders match Glass", 27, glass, 1, "id=27 value=10\n"},
        {"Custom sliders on a preset select Custom", 5, custom, 4, "id=27 value=1\n"},
        {"Custom sliders on Custom", 5, custom, 1, ""},
        {"selector beyond the list", 27, custom, 38, ""},
        {"selector beyond the list, sliders match", 27, glass, 38, ""},
        {"selector 0 with matching sliders", -1, crazy, 0, "id=27 value=4\n"},
        {"selector INT_MIN", 27, custom, INT_MIN, ""},
        {"selector INT_MAX", 27, crazy, INT_MAX, ""},
        {"selector INT_MIN, sliders match", 2, crazy, INT_MIN, "id=27 value=4\n"},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(compact(answerParamChange(c.changedId, valuesOf(c.sliders, c.selector), presetList())),
                  c.expected);
    }
}

TEST(ServiceParamChangeAnswer, DeformationAmountThatIsNotAnIntegerCountsAsOn)
{
    const std::pair<const char*, std::string> cases[] = {
        {"0", kDeformationOff}, {"7", kDeformationOn}, {"0.0", kDeformationOn}, {"x", kDeformationOn}};
    for (const auto& [text, expected] : cases) {
        ptree values;
        values.add_child("param", ptree()).put("id", 23);
        values.front().second.put("value", text);
        EXPECT_EQ(compact(answerUpdateUI(values)), expected) << text;
    }
    EXPECT_EQ(compact(answerUpdateUI(ptree())), kDeformationOn);
}

TEST(ServiceParamChangeAnswer, PayloadShorterThanItsHeaderGetsAnEmptyAnswer)
{
    // Payloads of 0, 8 and 11 bytes are all shorter than the 12-byte header of three int32 values,
    // and each gets an empty answer.
    const char payload[12] = {};
    for (std::size_t size : {0, 8, 11})
        EXPECT_TRUE(answerParamChangedPayload(payload, size, presetList()).empty()) << size;
}

TEST(ServiceParamChangeAnswer, PayloadCarriesTheChangedIdAndTheValuesText)
{
    // The first header value is the changed id, 27 here, so the selector value 3 in the text
    // forces Abstract's values.
    const std::int32_t header[3] = {27, 640, 480};
    std::string payload(reinterpret_cast<const char*>(header), sizeof header);
    payload += Orvel::VRPC::serialize(valuesOf(kDefaultParamSettings, 3));
    EXPECT_EQ(compact(answerParamChangedPayload(payload.data(), payload.size(), presetList())),
              forcedValues(presetSettings("Abstract")));
}

TEST(ServiceParamChangeAnswer, ValuesTextOverTheLengthLimitGetsAnEmptyAnswer)
{
    const std::int32_t header[3] = {27, 640, 480};
    std::string payload(reinterpret_cast<const char*>(header), sizeof header);
    payload += Orvel::VRPC::serialize(valuesOf(kDefaultParamSettings, 3));
    // Trailing blanks change the length, not the values.
    payload.resize(sizeof header + kMaxValuesTextLength, '\n');
    EXPECT_FALSE(answerParamChangedPayload(payload.data(), payload.size(), presetList()).empty());
    payload += '\n';
    EXPECT_TRUE(answerParamChangedPayload(payload.data(), payload.size(), presetList()).empty());
}

}  // namespace
}  // namespace Pentimor
