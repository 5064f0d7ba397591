/*
 * Implements the OpenFX property suite over HostPropertySet handles, and propertySuite() hands out
 * the table. Setters wrap each value in a Value variant and set one index at a time. An array set
 * stops at its first failing index, leaving the earlier ones set. Each successful set call, of one
 * value or many, is reported once through afterPluginSet. Getters ask the set for a value of the
 * requested PropertyType and take that alternative of the variant; strings come from text()
 * instead.
 */
#include "PropertySuite.h"

#include "HostPropertySet.h"

namespace Pentimor::OfxTestHost {
namespace {

using Value = std::variant<std::string, int, double, void*>;

template <typename T>
OfxStatus setOne(OfxPropertySetHandle handle, const char* name, int index, T value)
{
    // The variant alternative follows T: int, double, void* or std::string (setString converts C
    // strings first).
    return handle ? HostPropertySet::fromHandle(handle)->set(name, index, Value(value)) : kOfxStatErrBadHandle;
}

template <typename T>
OfxStatus setMany(OfxPropertySetHandle handle, const char* name, int count, const T* values)
{
    // A count of 0 or less sets nothing and returns OK.
    for (int index = 0; index < count; ++index) {
        const OfxStatus status = setOne(handle, name, index, values[index]);
        if (status != kOfxStatOK)
            return status;
    }
    return kOfxStatOK;
}

// A set call's status; after a successful one the set hears of it.
OfxStatus afterSet(OfxPropertySetHandle handle, const char* name, OfxStatus status)
{
    // Only a successful call is reported, and only once for all its indices.
    if (status == kOfxStatOK)
        HostPropertySet::fromHandle(handle)->afterPluginSet(name);
    return status;
}

template <typename T>
OfxStatus getOne(OfxPropertySetHandle handle, const char* name, int index, PropertyType type, T* out)
{
    if (!handle)
        return kOfxStatErrBadHandle;
    Value value;
    const OfxStatus status = HostPropertySet::fromHandle(handle)->get(name, index, type, value);
    // std::get<T> takes the alternative that matches the PropertyType passed in. With a null out,
    // only the status is returned.
    if (status == kOfxStatOK && out)
        *out = std::get<T>(value);
    return status;
}

OfxStatus getText(OfxPropertySetHandle handle, const char* name, int index, char** out)
{
    if (!handle)
        return kOfxStatErrBadHandle;
    const char* text = nullptr;
    const OfxStatus status = HostPropertySet::fromHandle(handle)->text(name, index, text);
    // The OpenFX signature takes char**, so the const is dropped; the pointer the set gives is
    // passed on as is.
    if (status == kOfxStatOK && out)
        *out = const_cast<char*>(text);
    return status;
}

template <typename T, typename Get>
OfxStatus getMany(int count, T* out, Get get)
{
    for (int index = 0; index < count; ++index) {
        // Each element goes to out + index. The first failure ends the loop, keeping the elements
        // already written.
        const OfxStatus status = get(index, out + index);
        if (status != kOfxStatOK)
            return status;
    }
    return kOfxStatOK;
}

OfxStatus setString(OfxPropertySetHandle h, const char* name, int index, const char* value)
{
    // A null string is refused with kOfxStatErrValue; any other string is copied into a
    // std::string.
    return value ? setOne(h, name, index, std::string(value)) : kOfxStatErrValue;
}
OfxStatus propSetPointer(OfxPropertySetHandle h, const char* name, int index, void* value)
{
    return afterSet(h, name, setOne(h, name, index, value));
}
OfxStatus propSetString(OfxPropertySetHandle h, const char* name, int index, const char* value)
{
    return afterSet(h, name, setString(h, name, index, value));
}
OfxStatus propSetDouble(OfxPropertySetHandle h, const char* name, int index, double value)
{
    return afterSet(h, name, setOne(h, name, index, value));
}
OfxStatus propSetInt(OfxPropertySetHandle h, const char* name, int index, int value)
{
    return afterSet(h, name, setOne(h, name, index, value));
}
OfxStatus propSetPointerN(OfxPropertySetHandle h, const char* name, int count, void* const* values)
{
    return afterSet(h, name, setMany(h, name, count, values));
}
OfxStatus propSetStringN(OfxPropertySetHandle h, const char* name, int count, const char* const* values)
{
    // Each entry goes through setString, so a null entry stops the loop with kOfxStatErrValue and
    // nothing is reported.
    for (int index = 0; index < count; ++index) {
        const OfxStatus status = setString(h, name, index, values[index]);
        if (status != kOfxStatOK)
            return status;
    }
    return afterSet(h, name, kOfxStatOK);
}
OfxStatus propSetDoubleN(OfxPropertySetHandle h, const char* name, int count, const double* values)
{
    return afterSet(h, name, setMany(h, name, count, values));
}
OfxStatus propSetIntN(OfxPropertySetHandle h, const char* name, int count, const int* values)
{
    return afterSet(h, name, setMany(h, name, count, values));
}
OfxStatus propGetPointer(OfxPropertySetHandle h, const char* name, int index, void** value)
{
    return getOne(h, name, index, PropertyType::Pointer, value);
}
OfxStatus propGetString(OfxPropertySetHandle h, const char* name, int index, char** value)
{
    return getText(h, name, index, value);
}
OfxStatus propGetDouble(OfxPropertySetHandle h, const char* name, int index, double* value)
{
    return getOne(h, name, index, PropertyType::Double, value);
}
OfxStatus propGetInt(OfxPropertySetHandle h, const char* name, int index, int* value)
{
    return getOne(h, name, index, PropertyType::Int, value);
}
OfxStatus propGetPointerN(OfxPropertySetHandle h, const char* name, int count, void** values)
{
    // Each element goes through the single getter, so the handle check and the type check repeat
    // for every index.
    return getMany(count, values, [&](int index, void** out) { return propGetPointer(h, name, index, out); });
}
OfxStatus propGetStringN(OfxPropertySetHandle h, const char* name, int count, char** values)
{
    return getMany(count, values, [&](int index, char** out) { return propGetString(h, name, index, out); });
}
OfxStatus propGetDoubleN(OfxPropertySetHandle h, const char* name, int count, double* values)
{
    return getMany(count, values, [&](int index, double* out) { return propGetDouble(h, name, index, out); });
}
OfxStatus propGetIntN(OfxPropertySetHandle h, const char* name, int count, int* values)
{
    return getMany(count, values, [&](int index, int* out) { return propGetInt(h, name, index, out); });
}
OfxStatus propReset(OfxPropertySetHandle h, const char* name)
{
    // Unlike the setters, a reset is not reported through afterPluginSet.
    return h ? HostPropertySet::fromHandle(h)->reset(name) : kOfxStatErrBadHandle;
}
OfxStatus propGetDimension(OfxPropertySetHandle h, const char* name, int* count)
{
    // A null count is answered as a bad handle.
    if (!h || !count)
        return kOfxStatErrBadHandle;
    return HostPropertySet::fromHandle(h)->dimension(name, *count);
}

// The positional order must follow the members of OfxPropertySuiteV1.
const OfxPropertySuiteV1 kPropertySuite = {
    propSetPointer,  propSetString,  propSetDouble,  propSetInt,    propSetPointerN, propSetStringN,
    propSetDoubleN,  propSetIntN,    propGetPointer, propGetString, propGetDouble,   propGetInt,
    propGetPointerN, propGetStringN, propGetDoubleN, propGetIntN,   propReset,       propGetDimension,
};

}  // namespace

const OfxPropertySuiteV1* propertySuite()
{
    return &kPropertySuite;
}

}  // namespace Pentimor::OfxTestHost
