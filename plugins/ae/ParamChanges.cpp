/*
 * Writes values from a change answer into the host's parameter definitions. applyChanges finds
 * each entry's host index through the parameter tables and hands the entry to applyChange.
 * applyChange picks a handler by param_type and sets the change flag only when that handler
 * applied a value. Each handler reads the entry's "value", defaulting to the current value, so an
 * entry without one changes nothing unless it is forced. Types with no handler are left alone.
 */
#include "plugins/ae/ParamChanges.h"

#include "plugins/ae/ColorValue.h"
#include "plugins/ae/FixedAngle.h"

#include "VRPC/ThunkLog.h"

#include <cmath>

namespace Pentimor::AE {
namespace {

using Pentimor::Plugins::ParamEntry;

// Sliders and angles that differ by no more than this count as unchanged.
constexpr float kSmallestChange = 0.0001f;

enum class Change { None, Applied, Refused };

// The entry's id names the parameter: the host keeps the definition's id only
// while the parameter is added.
void logRefused(const ParamEntry& entry)
{
    Orvel::VRPC::thunkLog("Change of parameter %d not applied: value [%s] does not fit the host parameter\n",
                          entry.id(), entry.text("value").c_str());
}

Change changeAngle(const ParamEntry& entry, bool force, PF_AngleDef& angle)
{
    // Converts 16.16 fixed point to degrees: 5898240 / 65536 gives 90.
    const float current = static_cast<float>(angle.value) / kFixedOne;
    const float wanted = entry.value<float>("value", current);
    // A NaN wanted value fails the comparison and lands here, where it is refused rather than
    // ignored; 90.00005 against a current 90 is simply no change.
    if (!force && !(std::fabs(wanted - current) > kSmallestChange))
        return std::isnan(wanted) ? Change::Refused : Change::None;
    const std::optional<std::int32_t> fixed = fixedFromDegrees(wanted);
    if (!fixed)
        return Change::Refused;
    angle.value = *fixed;
    return Change::Applied;
}

Change changeCheckbox(const ParamEntry& entry, bool force, PF_CheckBoxDef& checkbox)
{
    const bool current = checkbox.value != 0;
    const bool wanted = entry.value<bool>("value", current);
    if (!force && wanted == current)
        return Change::None;
    checkbox.value = wanted;
    return Change::Applied;
}

Change changeColor(const ParamEntry& entry, bool force, PF_ColorDef& color)
{
    const std::uint32_t current = argbFromPixel(color.value);
    const std::uint32_t wanted = entry.value<std::uint32_t>("value", current);
    if (!force && wanted == current)
        return Change::None;
    color.value = pixelFromArgb(wanted);
    return Change::Applied;
}

Change changePopup(const ParamEntry& entry, bool force, PF_PopupDef& popup)
{
    const std::int32_t current = popup.value;
    const std::int32_t wanted = entry.value<std::int32_t>("value", current);
    if (!force && wanted == current)
        return Change::None;
    // Choices count from 1: with three choices, a value of 0 or 4 is refused.
    if (wanted < 1 || wanted > popup.num_choices)
        return Change::Refused;
    popup.value = wanted;
    return Change::Applied;
}

Change changeSlider(const ParamEntry& entry, bool force, PF_FloatSliderDef& slider)
{
    const float current = static_cast<float>(slider.value);
    const float wanted = entry.value<float>("value", current);
    // Checked before the comparison, so an infinite or NaN slider value is refused even without
    // force.
    if (!std::isfinite(wanted))
        return Change::Refused;
    if (!force && !(std::fabs(wanted - current) > kSmallestChange))
        return Change::None;
    slider.value = wanted;
    return Change::Applied;
}

Change changeValue(const ParamEntry& entry, bool force, PF_ParamDef& def)
{
    switch (def.param_type) {
    case PF_Param_ANGLE:
        return changeAngle(entry, force, def.u.ad);
    case PF_Param_CHECKBOX:
        return changeCheckbox(entry, force, def.u.bd);
    case PF_Param_COLOR:
        return changeColor(entry, force, def.u.cd);
    case PF_Param_POPUP:
        return changePopup(entry, force, def.u.pd);
    case PF_Param_FLOAT_SLIDER:
        return changeSlider(entry, force, def.u.fs_d);
    default:
        return Change::None;
    }
}

}  // namespace

bool applyChange(const ParamEntry& entry, PF_ParamDef& def)
{
    const bool force = entry.value<bool>("force", false);
    const Change change = changeValue(entry, force, def);
    if (change == Change::Refused)
        logRefused(entry);
    // Both None and Refused leave the change flag untouched.
    if (change != Change::Applied)
        return false;
    def.uu.change_flags |= PF_ChangeFlag_CHANGED_VALUE;
    return true;
}

void applyChanges(const std::vector<ParamEntry>& changes, const ParamTables& tables, PF_ParamDef* const* params,
                  std::int32_t numParams)
{
    // With no params array nothing is usable, so every entry is skipped.
    const int usable = params ? tables.usableCount(numParams) : 0;
    for (const ParamEntry& change : changes) {
        const int index = tables.hostIndexOf(change.id());
        // An unknown id gives a negative index; an index past the usable count or a null
        // definition is skipped as well.
        if (index < 0 || index >= usable || !params[index])
            continue;
        applyChange(change, *params[index]);
    }
}

}  // namespace Pentimor::AE
