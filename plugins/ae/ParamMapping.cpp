/*
 * Turns one entry of the render application's parameter description into a host parameter
 * definition. hostParamFor looks the entry's type up in a fixed table and fills the fields common
 * to every type: id, name, and the supervise, disabled and hidden flags. mapValues then fills the
 * type's value union. Group start and end entries get only the common fields. Text that the host
 * reads through a pointer is kept in HostParam::text, and definition() points the copy it returns
 * at that text.
 */
#include "plugins/ae/ParamMapping.h"

#include "plugins/ae/ColorValue.h"
#include "plugins/ae/FixedAngle.h"
#include "plugins/ae/HostText.h"

#include "VRPC/MacCommon.h"
#include "VRPC/Message.h"

#include <algorithm>
#include <cmath>

namespace Pentimor::AE {
namespace {

using Pentimor::Plugins::ParamEntry;

// Both angle limits are 180 degrees in kFixedOne units, giving the range -180 to 180.
constexpr std::int32_t kAngleLimit = 180 * kFixedOne;
// The colour used when an entry has no "def".
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

void mapAngle(const ParamEntry& entry, HostParam& param)
{
    // A missing "value" falls back to "def". A degree count that fixedFromDegrees rejects becomes
    // 0.
    const float def = entry.value<float>("def", 0.0f);
    const float value = entry.value<float>("value", def);
    PF_AngleDef& angle = param.def.u.ad;
    angle.value = fixedFromDegrees(value).value_or(0);
    angle.dephault = fixedFromDegrees(def).value_or(0);
    angle.valid_min = -kAngleLimit;
    angle.valid_max = kAngleLimit;
}

void mapSlider(const ParamEntry& entry, HostParam& param)
{
    const int def = entry.value<int>("def", 0);
    const int min = entry.value<int>("min", 0);
    const int max = entry.value<int>("max", 100);
    const int value = entry.value<int>("value", def);
    PF_FloatSliderDef& slider = param.def.u.fs_d;
    slider.value = value;
    // min and max set both the valid range and the slider's shown range, with defaults of 0 and
    // 100.
    slider.valid_min = slider.slider_min = min;
    slider.valid_max = slider.slider_max = max;
    slider.dephault = static_cast<float>(def);
}

void mapButton(const ParamEntry& entry, HostParam& param)
{
    param.text = Orvel::VRPC::utf8ToHost(entry.text("caption"));
    // A button shows only its standard control and is always supervised, whatever the entry's
    // "supervise" says.
    param.def.ui_flags |= PF_PUI_STD_CONTROL_ONLY;
    param.def.flags |= PF_ParamFlag_SUPERVISE;
}

void mapCheckbox(const ParamEntry& entry, std::int32_t hostCode, HostParam& param)
{
    const bool def = entry.value<bool>("def", false);
    const bool value = entry.value<bool>("value", def);
    // For this host code the checkbox becomes a two-choice popup whose choice is value + 1: false
    // gives 1 (Off), true gives 2 (On). The values writer reads 1 back as false.
    if (hostCode == Orvel::VRPC::HostCode_ATve) {
        param.def.param_type = PF_Param_POPUP;
        param.popupCheckbox = true;
        param.text = "Off|On";
        PF_PopupDef& popup = param.def.u.pd;
        popup.num_choices = 2;
        popup.dephault = static_cast<std::int16_t>(value + 1);
        popup.value = value + 1;
        return;
    }
    param.def.u.bd.value = value;
    param.def.u.bd.dephault = def;
}

void mapColor(const ParamEntry& entry, HostParam& param)
{
    // Entry colours are ARGB numbers, converted to the host's pixel layout.
    const std::uint32_t def = entry.value<std::uint32_t>("def", kOpaqueBlack);
    const std::uint32_t value = entry.value<std::uint32_t>("value", def);
    param.def.u.cd.value = pixelFromArgb(value);
    param.def.u.cd.dephault = pixelFromArgb(def);
}

void mapCombobox(const ParamEntry& entry, HostParam& param)
{
    param.text = Orvel::VRPC::utf8ToHost(entry.text("values"));
    const int def = entry.value<int>("def", 1);
    PF_PopupDef& popup = param.def.u.pd;
    // Choices are "|"-separated: "A|B|C" has 2 bars, so 3 choices. An empty list still counts 1.
    popup.num_choices = static_cast<std::int16_t>(std::count(param.text.begin(), param.text.end(), '|') + 1);
    // Choices are numbered from 1, so a missing "def" selects the first item.
    popup.dephault = static_cast<std::int16_t>(def);
    popup.value = entry.value<int>("value", def);
}

struct TypeMapping {
    const char* type;
    std::int32_t paramType;
};

// Types not listed here have no host parameter, and hostParamFor returns none for them.
constexpr TypeMapping typeMappings[] = {
    {"angle", PF_Param_ANGLE},        {"slider", PF_Param_FLOAT_SLIDER},
    {"button", PF_Param_BUTTON},      {"startgroup", PF_Param_GROUP_START},
    {"endgroup", PF_Param_GROUP_END}, {"checkbox", PF_Param_CHECKBOX},
    {"color", PF_Param_COLOR},        {"combobox", PF_Param_POPUP},
};

void mapValues(const ParamEntry& entry, std::int32_t hostCode, HostParam& param)
{
    // Dispatches on the param_type already set by hostParamFor. Group types fall to default and
    // get no values.
    switch (param.def.param_type) {
    case PF_Param_ANGLE:
        return mapAngle(entry, param);
    case PF_Param_FLOAT_SLIDER:
        return mapSlider(entry, param);
    case PF_Param_BUTTON:
        return mapButton(entry, param);
    case PF_Param_CHECKBOX:
        return mapCheckbox(entry, hostCode, param);
    case PF_Param_COLOR:
        return mapColor(entry, param);
    case PF_Param_POPUP:
        return mapCombobox(entry, param);
    default:
        return;
    }
}

}  // namespace

PF_ParamDef HostParam::definition() const
{
    // Only the copy gets the text pointer, so def itself never holds a pointer into text.
    PF_ParamDef result = def;
    const char* pointer = text.c_str();
    switch (def.param_type) {
    case PF_Param_POPUP:
        // The pointer stays valid only while this HostParam lives and its text is unchanged.
        result.u.pd.u.namesptr = pointer;
        break;
    case PF_Param_CHECKBOX:
        result.u.bd.u.nameptr = pointer;
        break;
    case PF_Param_BUTTON:
        result.u.button_d.u.namesptr = pointer;
        break;
    default:
        break;
    }
    return result;
}

std::optional<HostParam> hostParamFor(const ParamEntry& entry, std::int32_t hostCode)
{
    HostParam param;
    param.type = entry.text("type");
    // The type must match a table entry exactly, case included.
    const auto mapping = std::find_if(std::begin(typeMappings), std::end(typeMappings),
                                      [&](const TypeMapping& known) { return param.type == known.type; });
    if (mapping == std::end(typeMappings))
        return std::nullopt;

    param.id = entry.id();
    param.def.uu.id = param.id;
    param.def.param_type = mapping->paramType;
    const std::string name = entry.text("name");
    // An empty name leaves the zero-initialised name field as it is.
    if (!name.empty())
        copyToField(param.def.name, sizeof param.def.name, Orvel::VRPC::utf8ToHost(name));
    if (entry.flag("supervise"))
        param.def.flags |= PF_ParamFlag_SUPERVISE;
    if (entry.flag("disabled"))
        param.def.ui_flags |= PF_PUI_DISABLED;
    if (entry.flag("hidden"))
        param.def.ui_flags |= PF_PUI_INVISIBLE;
    // Runs last because it dispatches on param_type. A checkbox may also change param_type to a
    // popup.
    mapValues(entry, hostCode, param);
    return param;
}

}  // namespace Pentimor::AE
