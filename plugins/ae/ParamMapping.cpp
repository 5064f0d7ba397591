#include "plugins/ae/ParamMapping.h"

#include "plugins/ae/ColorValue.h"
#include "plugins/ae/FixedAngle.h"
#include "plugins/ae/HostText.h"
#include "plugins/ae/TreeValue.h"

#include "VRPC/MacCommon.h"

#include <algorithm>
#include <cmath>

namespace Pentimor::AE {
namespace {

using boost::property_tree::ptree;

constexpr std::int32_t kAngleLimit = 180 * kFixedOne;
constexpr std::int32_t kPopupCheckboxHostCode = 4;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

void mapAngle(const ptree& entry, HostParam& param)
{
    const float def = treeValue<float>(entry, "def", 0.0f);
    const float value = treeValue<float>(entry, "value", def);
    PF_AngleDef& angle = param.def.u.ad;
    angle.value = fixedFromDegrees(value).value_or(0);
    angle.default_value = fixedFromDegrees(def).value_or(0);
    angle.valid_min = -kAngleLimit;
    angle.valid_max = kAngleLimit;
}

void mapSlider(const ptree& entry, HostParam& param)
{
    const int def = treeValue<int>(entry, "def", 0);
    const int min = treeValue<int>(entry, "min", 0);
    const int max = treeValue<int>(entry, "max", 100);
    const int value = treeValue<int>(entry, "value", def);
    PF_FloatSliderDef& slider = param.def.u.fs_d;
    slider.value = value;
    slider.valid_min = slider.slider_min = min;
    slider.valid_max = slider.slider_max = max;
    slider.default_value = static_cast<float>(def);
}

void mapButton(const ptree& entry, HostParam& param)
{
    param.text = Orvel::VRPC::utf8ToHost(entry.get<std::string>("caption", ""));
    param.def.ui_flags |= PF_PUI_STD_CONTROL_ONLY;
    param.def.flags |= PF_ParamFlag_SUPERVISE;
}

void mapCheckbox(const ptree& entry, std::int32_t hostCode, HostParam& param)
{
    const bool def = treeValue<bool>(entry, "def", false);
    const bool value = treeValue<bool>(entry, "value", def);
    if (hostCode == kPopupCheckboxHostCode) {
        param.def.param_type = PF_Param_POPUP;
        param.popupCheckbox = true;
        param.text = "Off|On";
        PF_PopupDef& popup = param.def.u.pd;
        popup.num_choices = 2;
        popup.default_value = static_cast<std::int16_t>(value + 1);
        popup.value = value + 1;
        return;
    }
    param.def.u.bd.value = value;
    param.def.u.bd.default_value = def;
}

void mapColor(const ptree& entry, HostParam& param)
{
    const std::uint32_t def = treeValue<std::uint32_t>(entry, "def", kOpaqueBlack);
    const std::uint32_t value = treeValue<std::uint32_t>(entry, "value", def);
    param.def.u.cd.value = pixelFromArgb(value);
    param.def.u.cd.default_value = pixelFromArgb(def);
}

void mapCombobox(const ptree& entry, HostParam& param)
{
    param.text = Orvel::VRPC::utf8ToHost(entry.get<std::string>("values", ""));
    const int def = treeValue<int>(entry, "def", 1);
    PF_PopupDef& popup = param.def.u.pd;
    popup.num_choices = static_cast<std::int16_t>(std::count(param.text.begin(), param.text.end(), '|') + 1);
    popup.default_value = static_cast<std::int16_t>(def);
    popup.value = treeValue<int>(entry, "value", def);
}

struct TypeMapping {
    const char* type;
    std::int32_t paramType;
};

constexpr TypeMapping typeMappings[] = {
    {"angle", PF_Param_ANGLE},          {"slider", PF_Param_FLOAT_SLIDER},    {"button", PF_Param_BUTTON},
    {"startgroup", PF_Param_GROUP_START}, {"endgroup", PF_Param_GROUP_END}, {"checkbox", PF_Param_CHECKBOX},
    {"color", PF_Param_COLOR},          {"combobox", PF_Param_POPUP},
};

void mapValues(const ptree& entry, std::int32_t hostCode, HostParam& param)
{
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
    PF_ParamDef result = def;
    const char* pointer = text.c_str();
    switch (def.param_type) {
    case PF_Param_POPUP:
        result.u.pd.items = pointer;
        break;
    case PF_Param_CHECKBOX:
        result.u.bd.label = pointer;
        break;
    case PF_Param_BUTTON:
        result.u.button_d.label = pointer;
        break;
    default:
        break;
    }
    return result;
}

std::optional<HostParam> hostParamFor(const ptree& entry, std::int32_t hostCode)
{
    HostParam param;
    param.type = entry.get<std::string>("type", "");
    const auto mapping = std::find_if(std::begin(typeMappings), std::end(typeMappings),
                                      [&](const TypeMapping& known) { return param.type == known.type; });
    if (mapping == std::end(typeMappings))
        return std::nullopt;

    param.id = treeValue<std::int32_t>(entry, "id", -1);
    param.def.id = param.id;
    param.def.param_type = mapping->paramType;
    const std::string name = entry.get<std::string>("name", "");
    if (!name.empty())
        copyToField(param.def.name, sizeof param.def.name, Orvel::VRPC::utf8ToHost(name));
    if (treeValue<bool>(entry, "supervise", false))
        param.def.flags |= PF_ParamFlag_SUPERVISE;
    if (treeValue<bool>(entry, "disabled", false))
        param.def.ui_flags |= PF_PUI_DISABLED;
    if (treeValue<bool>(entry, "hidden", false))
        param.def.ui_flags |= PF_PUI_INVISIBLE;
    mapValues(entry, hostCode, param);
    return param;
}

}  // namespace Pentimor::AE
