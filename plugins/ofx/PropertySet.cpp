/*
 * Wraps each property-suite call for one handle: setters pass the host's status through, getters
 * turn any refused call into none. The index selects one element of a multi-valued property.
 */
#include "plugins/ofx/PropertySet.h"

namespace Pentimor::OFX {

OfxStatus PropertySet::setString(const char* property, const std::string& value, int index) const
{
    return suite_->propSetString(handle_, property, index, value.c_str());
}

OfxStatus PropertySet::setStrings(const char* property, const std::vector<std::string>& values) const
{
    for (std::size_t index = 0; index < values.size(); ++index) {
        // Stops at the first refused element and returns its status; elements set before it keep
        // their new values.
        const OfxStatus status = setString(property, values[index], static_cast<int>(index));
        if (status != kOfxStatOK)
            return status;
    }
    return kOfxStatOK;
}

OfxStatus PropertySet::setInt(const char* property, int value, int index) const
{
    return suite_->propSetInt(handle_, property, index, value);
}

OfxStatus PropertySet::setDouble(const char* property, double value, int index) const
{
    return suite_->propSetDouble(handle_, property, index, value);
}

OfxStatus PropertySet::setDoubles(const char* property, const std::vector<double>& values) const
{
    // All values go in one call with the vector's size as the count; an empty vector passes a
    // count of 0.
    return suite_->propSetDoubleN(handle_, property, static_cast<int>(values.size()), values.data());
}

std::optional<std::string> PropertySet::getString(const char* property, int index) const
{
    char* value = nullptr;
    // A null string reported with an OK status also counts as none; otherwise the host's
    // characters are copied into an owned string.
    if (suite_->propGetString(handle_, property, index, &value) != kOfxStatOK || !value)
        return std::nullopt;
    return std::string(value);
}

std::optional<int> PropertySet::getInt(const char* property, int index) const
{
    int value = 0;
    if (suite_->propGetInt(handle_, property, index, &value) != kOfxStatOK)
        return std::nullopt;
    return value;
}

std::optional<double> PropertySet::getDouble(const char* property, int index) const
{
    double value = 0.0;
    if (suite_->propGetDouble(handle_, property, index, &value) != kOfxStatOK)
        return std::nullopt;
    return value;
}

std::optional<void*> PropertySet::getPointer(const char* property, int index) const
{
    void* value = nullptr;
    if (suite_->propGetPointer(handle_, property, index, &value) != kOfxStatOK)
        return std::nullopt;
    return value;
}

std::optional<std::vector<int>> PropertySet::getInts(const char* property, int count) const
{
    // The vector is sized to count before the call so the suite has room for count values; count
    // must not be negative. On refusal the partly written values are dropped.
    std::vector<int> values(static_cast<std::size_t>(count));
    if (suite_->propGetIntN(handle_, property, count, values.data()) != kOfxStatOK)
        return std::nullopt;
    return values;
}

}  // namespace Pentimor::OFX
