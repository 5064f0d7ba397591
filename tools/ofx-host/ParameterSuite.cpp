/*
 * Implements the OpenFX parameter suite: each entry point turns a plug-in's handle into a
 * HostParamSet or HostParam and forwards the call to it, and parameterSuite() hands out the table
 * of them. The value calls are variadic. Getters take a vector of doubles from the parameter (its
 * value, its value at a time, or zeros) and write one element through each pointer that follows,
 * as int or double by holdsInts(). Setters read valueCount() arguments the same way. A plain set
 * records the value with the owning set and then reports the plug-in's edit, while a set at a time
 * only reports the edit.
 */
#include "ParameterSuite.h"

#include "HostParams.h"

#include <cstdarg>

namespace Pentimor::OfxTestHost {
namespace {

// Reads a value into the pointers that follow in `args`, by the parameter's type.
OfxStatus readValue(const HostParam& param, const std::vector<double>& value, va_list args)
{
    // A parameter with no values has nothing to read, so the call returns before taking any
    // pointer from args.
    if (param.valueCount() == 0)
        return kOfxStatErrUnsupported;
    // The caller must pass one pointer per value, e.g. two double* for a value of two doubles. The
    // int cast truncates toward zero, so a stored 2.7 reads as 2.
    for (double v : value) {
        if (param.holdsInts())
            *va_arg(args, int*) = static_cast<int>(v);
        else
            *va_arg(args, double*) = v;
    }
    return kOfxStatOK;
}

// The values that follow in `args`, by the parameter's type.
std::vector<double> valueArguments(const HostParam& param, va_list args)
{
    std::vector<double> value;
    for (std::size_t index = 0; index < param.valueCount(); ++index)
        value.push_back(param.holdsInts() ? va_arg(args, int) : va_arg(args, double));
    return value;
}

OfxStatus paramDefine(OfxParamSetHandle paramSet, const char* type, const char* name, OfxPropertySetHandle* props)
{
    if (!paramSet || !type || !name)
        return kOfxStatErrBadHandle;
    HostParam* param = nullptr;
    const OfxStatus status = HostParamSet::fromHandle(paramSet)->define(type, name, param);
    // param is only read when define returns OK; props is optional.
    if (status == kOfxStatOK && props)
        *props = param->properties().handle();
    return status;
}

OfxStatus paramGetHandle(OfxParamSetHandle paramSet, const char* name, OfxParamHandle* handle,
                         OfxPropertySetHandle* props)
{
    if (!paramSet || !name)
        return kOfxStatErrBadHandle;
    HostParam* param = HostParamSet::fromHandle(paramSet)->find(name);
    // A name the set does not hold gives kOfxStatErrUnknown and leaves both outputs untouched.
    if (!param)
        return kOfxStatErrUnknown;
    if (handle)
        *handle = param->handle();
    if (props)
        *props = param->properties().handle();
    return kOfxStatOK;
}

OfxStatus paramSetGetPropertySet(OfxParamSetHandle paramSet, OfxPropertySetHandle* props)
{
    if (!paramSet || !props)
        return kOfxStatErrBadHandle;
    *props = HostParamSet::fromHandle(paramSet)->properties().handle();
    return kOfxStatOK;
}

OfxStatus paramGetPropertySet(OfxParamHandle param, OfxPropertySetHandle* props)
{
    if (!param || !props)
        return kOfxStatErrBadHandle;
    *props = HostParam::fromHandle(param)->properties().handle();
    return kOfxStatOK;
}

// Reads the value `which` picks into the pointers that follow in `args`.
template <typename Which>
OfxStatus getValueWith(OfxParamHandle handle, va_list args, Which which)
{
    if (!handle)
        return kOfxStatErrBadHandle;
    const HostParam& param = *HostParam::fromHandle(handle);
    // The vector that which returns decides how many pointers readValue writes.
    return readValue(param, which(param), args);
}

OfxStatus paramGetValue(OfxParamHandle handle, ...)
{
    va_list args;
    va_start(args, handle);
    const OfxStatus status = getValueWith(handle, args, [](const HostParam& param) { return param.value(); });
    va_end(args);
    return status;
}

OfxStatus paramGetValueAtTime(OfxParamHandle handle, OfxTime time, ...)
{
    va_list args;
    va_start(args, time);
    const OfxStatus status = getValueWith(handle, args,
                                          [time](const HostParam& param) { return param.valueAt(time); });
    va_end(args);
    return status;
}

// The values do not change with time, so the derivative is 0.
OfxStatus paramGetDerivative(OfxParamHandle handle, OfxTime time, ...)
{
    va_list args;
    va_start(args, time);
    const OfxStatus status = getValueWith(
        handle, args, [](const HostParam& param) { return std::vector<double>(param.valueCount(), 0.0); });
    va_end(args);
    return status;
}

OfxStatus paramGetIntegral(OfxParamHandle, OfxTime, OfxTime, ...)
{
    return kOfxStatErrUnsupported;
}

// Sets the value and records it with the set that holds the parameter, which
// then hears of the plug-in's edit.
OfxStatus setValue(HostParam& param, const std::vector<double>& value)
{
    // A value the parameter refuses gives kOfxStatErrValue, and nothing is recorded or reported.
    if (!param.setValue(value))
        return kOfxStatErrValue;
    // A parameter without an owner only changes its value. The record is made before the edit is
    // reported.
    if (HostParamSet* owner = param.owner()) {
        owner->recordSetValue(param.name(), value);
        owner->pluginEdited(param.name());
    }
    return kOfxStatOK;
}

// Takes the values that follow in `args` and hands them to `store`.
template <typename Store>
OfxStatus setValueWith(OfxParamHandle handle, va_list args, Store store)
{
    if (!handle)
        return kOfxStatErrBadHandle;
    HostParam& param = *HostParam::fromHandle(handle);
    // This is checked before valueArguments, so no argument is read for a parameter without
    // values.
    if (param.valueCount() == 0)
        return kOfxStatErrUnsupported;
    return store(param, valueArguments(param, args));
}

OfxStatus paramSetValue(OfxParamHandle handle, ...)
{
    va_list args;
    va_start(args, handle);
    const OfxStatus status = setValueWith(handle, args, setValue);
    va_end(args);
    return status;
}

OfxStatus paramSetValueAtTime(OfxParamHandle handle, OfxTime time, ...)
{
    va_list args;
    va_start(args, time);
    const OfxStatus status = setValueWith(handle, args,
                                          [time](HostParam& param, const std::vector<double>& value) {
                                              // This path does not call recordSetValue; it only
                                              // reports the edit to the owner.
                                              param.setValueAt(time, value);
                                              if (HostParamSet* owner = param.owner())
                                                  owner->pluginEdited(param.name());
                                              return kOfxStatOK;
                                          });
    va_end(args);
    return status;
}

// No key is ever reported, so the key calls below answer as for an empty key list: any index is
// bad, no key is found, and deleting all keys succeeds with nothing to do.
OfxStatus paramGetNumKeys(OfxParamHandle handle, unsigned int* count)
{
    if (!handle || !count)
        return kOfxStatErrBadHandle;
    *count = 0;
    return kOfxStatOK;
}

OfxStatus paramGetKeyTime(OfxParamHandle, unsigned int, OfxTime*)
{
    return kOfxStatErrBadIndex;
}

OfxStatus paramGetKeyIndex(OfxParamHandle, OfxTime, int, int*)
{
    return kOfxStatFailed;
}

OfxStatus paramDeleteKey(OfxParamHandle, OfxTime)
{
    return kOfxStatErrBadIndex;
}

OfxStatus paramDeleteAllKeys(OfxParamHandle handle)
{
    return handle ? kOfxStatOK : kOfxStatErrBadHandle;
}

OfxStatus paramCopy(OfxParamHandle, OfxParamHandle, OfxTime, const OfxRangeD*)
{
    return kOfxStatErrUnsupported;
}

OfxStatus paramEditBegin(OfxParamSetHandle paramSet, const char* name)
{
    if (!paramSet)
        return kOfxStatErrBadHandle;
    // A null name is passed on as an empty string.
    return HostParamSet::fromHandle(paramSet)->editBegin(name ? name : "");
}

OfxStatus paramEditEnd(OfxParamSetHandle paramSet)
{
    if (!paramSet)
        return kOfxStatErrBadHandle;
    return HostParamSet::fromHandle(paramSet)->editEnd();
}

// This is positional aggregate initialisation, so the order must follow the members of
// OfxParameterSuiteV1.
const OfxParameterSuiteV1 kParameterSuite = {
    paramDefine,         paramGetHandle,     paramSetGetPropertySet, paramGetPropertySet, paramGetValue,
    paramGetValueAtTime, paramGetDerivative, paramGetIntegral,       paramSetValue,       paramSetValueAtTime,
    paramGetNumKeys,     paramGetKeyTime,    paramGetKeyIndex,       paramDeleteKey,      paramDeleteAllKeys,
    paramCopy,           paramEditBegin,     paramEditEnd,
};

}  // namespace

const OfxParameterSuiteV1* parameterSuite()
{
    // The table has static storage in this file, so the pointer stays valid for the whole run.
    return &kParameterSuite;
}

}  // namespace Pentimor::OfxTestHost
