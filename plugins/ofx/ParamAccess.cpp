/*
 * Reads and writes parameter values through the host's parameter suite, converting between the
 * host's numbers and ParamValue. readParamValue picks a first reading from the control type, then
 * tries the remaining readings in enum order until one succeeds. setParamValue writes each kind
 * back in the shape it needs. EditGroup opens a host edit block on construction and closes it on
 * destruction.
 */
#include "plugins/ofx/ParamAccess.h"

#include "plugins/ofx/ParamDef.h"

#include "VRPC/ThunkLog.h"

#include <stdexcept>

namespace Pentimor::OFX {
namespace {

// The readings in their fall-through order.
enum Reading { ReadDouble, ReadBoolean, ReadIndex, ReadColour, ReadingCount };

template <typename... Out>
OfxStatus getValue(const OfxParameterSuiteV1* suite, OfxParamHandle param, const std::optional<OfxTime>& time,
                   Out*... out)
{
    // One variadic call serves one double, one int or three doubles. A time selects the value at
    // that time; without one, the current value is read.
    return time ? suite->paramGetValueAtTime(param, *time, out...) : suite->paramGetValue(param, out...);
}

std::optional<ParamValue> read(Reading reading, const OfxParameterSuiteV1* suite, OfxParamHandle param,
                               const std::optional<OfxTime>& time)
{
    switch (reading) {
    case ReadDouble: {
        double value = 0.0;
        if (getValue(suite, param, time, &value) == kOfxStatOK)
            return ParamValue::ofDouble(value);
        return std::nullopt;
    }
    case ReadBoolean:
    case ReadIndex: {
        int value = 0;
        if (getValue(suite, param, time, &value) != kOfxStatOK)
            return std::nullopt;
        // Host choice indices start at 0 and ParamValue indices at 1, so host index 2 becomes 3.
        return reading == ReadBoolean ? ParamValue::ofBoolean(value != 0) : ParamValue::ofIndex(value + 1);
    }
    default: {
        double red = 0.0, green = 0.0, blue = 0.0;
        if (getValue(suite, param, time, &red, &green, &blue) == kOfxStatOK)
            return ParamValue::ofColour(colourOfRgb(red, green, blue));
        return std::nullopt;
    }
    }
}

std::optional<Reading> firstReading(std::int32_t type)
{
    switch (type) {
    case TypeAngle:
    case TypeSlider:
        return ReadDouble;
    case TypeCheckbox:
        return ReadBoolean;
    case TypeCombobox:
        return ReadIndex;
    case TypeColor:
        return ReadColour;
    default:
        return std::nullopt;
    }
}

}  // namespace

OfxStatus findParam(const HostSuites& suites, OfxParamSetHandle paramSet, const std::string& name,
                    HostParam& param)
{
    return suites.getParamHandle(paramSet, name, &param.handle, &param.properties);
}

ParamValue readParamValue(const HostSuites& suites, std::int32_t type, OfxParamHandle param,
                          const std::optional<OfxTime>& time)
{
    // Types above the colour throw. Types below the angle, and the value-less ones in between, get
    // an empty value.
    if (type > TypeColor)
        throw std::runtime_error("Unexpected ParamKind");
    const std::optional<Reading> first = firstReading(type);
    if (!first)
        return ParamValue {};
    // A slider whose double read fails is tried as a boolean, then as a choice, then as a colour.
    // The first success wins, so the result's kind can differ from the type.
    for (int reading = *first; reading < ReadingCount; ++reading) {
        if (std::optional<ParamValue> value = read(Reading(reading), suites.parameterValues(), param, time))
            return *value;
    }
    return ParamValue {};
}

ParamValue getParamValueByKind(const HostSuites& suites, std::int32_t type, OfxParamHandle param)
{
    // Buttons and types above the colour are not logged; the latter still throw in readParamValue.
    if (type != TypeButton && type <= TypeColor && !firstReading(type)) {
        const char* name = type == TypeStartGroup ? "startgroup" : type == TypeEndGroup ? "endgroup" : "(unknown)";
        Orvel::VRPC::thunkLog("paramGetValue/paramGetValueAtTime failed, param type %d [%s]\n", type, name);
    }
    return readParamValue(suites, type, param, std::nullopt);
}

OfxStatus setParamValue(const HostSuites& suites, OfxParamHandle param, const ParamValue& value)
{
    const OfxParameterSuiteV1* suite = suites.parameterValues();
    switch (value.kind) {
    case KindBoolean:
        return suite->paramSetValue(param, value.boolean ? 1 : 0);
    case KindIndex:
        // Undoes the shift made when reading, so ParamValue index 3 is written as host index 2.
        return suite->paramSetValue(param, value.index - 1);
    case KindColour: {
        const std::array<double, 3> rgb = rgbOfColour(value.colour);
        return suite->paramSetValue(param, rgb[0], rgb[1], rgb[2]);
    }
    case KindDouble:
        return suite->paramSetValue(param, value.number);
    default:
        // Kinds with no host value, such as the empty kind, write nothing.
        return kOfxStatErrValue;
    }
}

EditGroup::EditGroup(const HostSuites& suites, OfxParamSetHandle paramSet, const char* name)
    : suites_(suites)
    , paramSet_(paramSet)
    , status_(suites_.beginEdit(paramSet, name))
{
}

EditGroup::~EditGroup()
{
    if (status_ == kOfxStatOK)
        suites_.endEdit(paramSet_);
}

}  // namespace Pentimor::OFX
