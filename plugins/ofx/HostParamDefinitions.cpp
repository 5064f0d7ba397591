/*
 * Declares the plug-in's parameters to an OFX host while the effect is being described.
 * defineHostParams walks the parsed descriptions and lets defineByType create each host parameter
 * with the properties of its type. It then adds the label, parent group and write permission that
 * all kinds share. defineAboutButton adds one extra push button. Every definition goes through
 * HostSuites::defineParam, and a parameter the host refuses is skipped without an error.
 */
#include "plugins/ofx/HostParamDefinitions.h"

#include "plugins/ofx/PluginIdentity.h"
#include "plugins/ofx/PropertySet.h"

#include "hostapi/ofx/OfxNames.h"

#include "VRPC/ThunkLog.h"

#include <optional>
#include <string>

namespace Pentimor::OFX {
namespace {

constexpr const char* kAboutButton = "about";
constexpr const char* kAboutIcon = "orvel-normal.svg";
// Angles get a fixed range of -180 to 180, whatever min and max the description gives.
constexpr double kAngleLimit = 180.0;

std::optional<PropertySet> define(const HostSuites& suites, OfxParamSetHandle paramSet, const char* type,
                                  const std::string& name)
{
    return suites.defineParam(paramSet, type, name);
}

// Sets the hard and the display limits to the same values, so the host's control spans exactly the
// allowed range.
void setRange(const PropertySet& properties, double min, double max)
{
    properties.setDouble(kOfxParamPropMin, min);
    properties.setDouble(kOfxParamPropDisplayMin, min);
    properties.setDouble(kOfxParamPropMax, max);
    properties.setDouble(kOfxParamPropDisplayMax, max);
}

// Defines the parameter with its type's own properties; none for the types
// that define no host parameter.
std::optional<PropertySet> defineByType(const HostSuites& suites, OfxParamSetHandle paramSet, const ParamDef& def)
{
    switch (def.s_type) {
    case TypeAngle:
    case TypeSlider: {
        std::optional<PropertySet> p = define(suites, paramSet, kOfxParamTypeDouble, def.hostName);
        if (!p)
            return p;
        const bool angle = def.s_type == TypeAngle;
        p->setString(kOfxParamPropDoubleType, angle ? kOfxParamDoubleTypeAngle : kOfxParamDoubleTypePlain);
        p->setDouble(kOfxParamPropDefault, def.defaultValue.number);
        setRange(*p, angle ? -kAngleLimit : def.min, angle ? kAngleLimit : def.max);
        return p;
    }
    case TypeButton:
        return define(suites, paramSet, kOfxParamTypePushButton, def.hostName);
    case TypeStartGroup:
        return define(suites, paramSet, kOfxParamTypeGroup, def.hostName);
    case TypeCheckbox: {
        std::optional<PropertySet> p = define(suites, paramSet, kOfxParamTypeBoolean, def.hostName);
        if (p)
            p->setInt(kOfxParamPropDefault, def.defaultValue.boolean ? 1 : 0);
        return p;
    }
    case TypeCombobox: {
        std::optional<PropertySet> p = define(suites, paramSet, kOfxParamTypeChoice, def.hostName);
        if (!p)
            return p;
        p->setStrings(kOfxParamPropChoiceOption, choiceOptions(def.values));
        // The default is clamped into the option list. For example, options a|b with a default
        // past the end give index 1, the last option.
        p->setInt(kOfxParamPropDefault, defaultChoice(def));
        return p;
    }
    case TypeColor: {
        std::optional<PropertySet> p = define(suites, paramSet, kOfxParamTypeRGB, def.hostName);
        if (!p)
            return p;
        const std::array<double, 3> rgb = rgbOfColour(def.defaultValue.colour);
        // The packed colour default is split into three doubles for the RGB parameter.
        p->setDoubles(kOfxParamPropDefault, {rgb[0], rgb[1], rgb[2]});
        return p;
    }
    case TypeEndGroup:
        return std::nullopt;
    default:
        Orvel::VRPC::thunkLog("Unexpected pdef.s_type = %d, id = %d\n", def.s_type, def.id);
        return std::nullopt;
    }
}

}  // namespace

void defineAboutButton(const HostSuites& suites, OfxParamSetHandle paramSet)
{
    const std::optional<PropertySet> about = define(suites, paramSet, kOfxParamTypePushButton, kAboutButton);
    if (!about)
        return;
    // The label is "About " followed by the full product name. Label and icon are set only when
    // the host created the button.
    about->setString(kOfxPropLabel, std::string("About ") + kFullProductName);
    about->setString(kOfxPropIcon, kAboutIcon);
}

void defineHostParams(const HostSuites& suites, OfxParamSetHandle paramSet, const ParamDefs& defs)
{
    for (const auto& [id, def] : defs) {
        const std::optional<PropertySet> properties = defineByType(suites, paramSet, def);
        if (!properties)
            continue;
        // Buttons show their caption; every other parameter shows its name.
        properties->setString(kOfxPropLabel, def.s_type == TypeButton ? def.caption : def.name);
        if (!def.group.empty())
            properties->setString(kOfxParamPropParent, def.group);
        // Only value-holding types are marked writable by the plug-in, since answers from the
        // render application set their values later.
        if (holdsValue(def.s_type))
            properties->setInt(kOfxParamPropPluginMayWrite, 1);
    }
}

}  // namespace Pentimor::OFX
