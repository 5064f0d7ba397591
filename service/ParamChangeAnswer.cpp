/*
 * Builds the change tree sent back when the plug-in reports a parameter edit or asks for a UI
 * update. answerParamChangedPayload unpacks the payload and passes the changed id and the values
 * tree to answerParamChange. That function either forces a chosen preset's values, or toggles the
 * deformation sub-parameters and lets matchPreset move the selector to follow the sliders. Each
 * function only adds entries to a fresh tree and reads `values` as const.
 */
#include "service/ParamChangeAnswer.h"

#include "service/ChangeTree.h"
#include "service/ParamId.h"
#include "service/PresetSelector.h"
#include "service/SameSettings.h"
#include "service/ValuesText.h"
#include "service/ValuesTree.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace Pentimor {

using boost::property_tree::ptree;

namespace {

// Only the first 4 bytes, the changed id, are read here; the values text starts after the whole
// header.
constexpr std::size_t kParamChangedHeaderSize = 12;

void setDeformationEnabled(ptree& changes, bool enabled)
{
    setParamEnabled(changes, ParamDeformationDetail, enabled);
    setParamEnabled(changes, ParamDeformationRandom, enabled);
}

void applyPreset(ptree& changes, const Preset& preset)
{
    for (std::size_t slot = 0; slot < preset.settings.size(); ++slot)
        setParamValueForced(changes, paramIdOfSlot(slot), preset.settings[slot]);
    setDeformationEnabled(changes, preset.settings[slotOf(ParamDeformationAmount)] != 0);
}

}  // namespace

void matchPreset(ptree& changes, const ptree& values, const PresetVector& presets)
{
    ParamSettings settings = kDefaultParamSettings;
    readParamSettings(settings, values);
    const long long selector = getIntValue(values);
    const long long index = selector - kFirstPresetSelectorValue;

    long long match = index;
    if (selector >= kFirstPresetSelectorValue) {
        const auto current = presetIndexOfSelector(selector, presets);
        // A selector past the end of the list is left as it is.
        if (!current || sameSettings(presets[*current].settings, settings))
            return;
        // Example: selector 4 names preset 2; once the sliders differ from it, the search sets 2
        // if preset 0 matches, or else 1 for Custom, since match -1 differs from index 2.
        match = -1;
    }
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (sameSettings(presets[i].settings, settings)) {
            match = static_cast<long long>(i);
            break;
        }
    }
    // With selector 1 (index -1) and no match, match stays -1 and nothing is written.
    if (match != index)
        setParamValue(changes, ParamPreset, match + kFirstPresetSelectorValue);
}

ptree answerParamChange(int changedId, const ptree& values, const PresetVector& presets)
{
    ptree changes;
    if (changedId == ParamDeformationAmount) {
        setDeformationEnabled(changes, deformationEnabled(values));
    } else if (changedId == ParamPreset) {
        if (const auto chosen = presetIndexOfSelector(getIntValue(values), presets)) {
            applyPreset(changes, presets[*chosen]);
            // Returning here skips matchPreset, which would compare against the sliders in
            // `values` rather than the forced preset values.
            return changes;
        }
    }
    matchPreset(changes, values, presets);
    return changes;
}

ptree answerParamChangedPayload(const char* payload, std::size_t size, const PresetVector& presets)
{
    if (size < kParamChangedHeaderSize)
        return {};
    std::int32_t changedId = 0;
    // memcpy reads the id whatever the payload's alignment.
    std::memcpy(&changedId, payload, sizeof changedId);
    const std::optional<ptree> values = readValuesText(
        std::string_view(payload + kParamChangedHeaderSize, size - kParamChangedHeaderSize), "paramChanged()");
    if (!values)
        return {};
    return answerParamChange(changedId, *values, presets);
}

ptree answerUpdateUI(const ptree& values)
{
    ptree changes;
    setDeformationEnabled(changes, deformationEnabled(values));
    return changes;
}

}  // namespace Pentimor
