/*
 * Stores typed, indexed property values the way an OpenFX host answers the property suite. Each
 * property is declared with its type, dimension and initial values, which are kept twice: as the
 * live value and as the default that reset restores. The set, get, text and dimension calls check
 * the name, then the type, then the index, returning the standard statuses in that order; each
 * successful set is also recorded as text. The typed accessors give the host and tests plain
 * vectors, empty when the property or the type does not match. A single mutex guards all three
 * maps.
 */
#include "HostPropertySet.h"

#include <sstream>

namespace Pentimor::OfxTestHost {
namespace {

using Value = std::variant<std::string, int, double, void*>;

PropertyType typeOf(const Value& value)
{
    // This relies on the variant's alternatives (string, int, double, pointer) being in the same
    // order as PropertyType's enumerators.
    return static_cast<PropertyType>(value.index());
}

std::string textOf(const Value& value)
{
    std::ostringstream text;
    // Whatever alternative is held is streamed, so a pointer is recorded as its address text.
    std::visit([&text](const auto& v) { text << v; }, value);
    return text.str();
}

template <typename T>
std::vector<T> valuesOf(const std::map<std::string, Property>& properties, const std::string& name)
{
    std::vector<T> values;
    const auto found = properties.find(name);
    if (found == properties.end())
        return values;
    // Values of another alternative are skipped, so asking for ints from a double property gives
    // an empty vector rather than converted numbers.
    for (const Value& value : found->second.values) {
        if (const T* typed = std::get_if<T>(&value))
            values.push_back(*typed);
    }
    return values;
}

}  // namespace

HostPropertySet::HostPropertySet(const HostPropertySet& other)
{
    // Only the other set's mutex is taken, because this one is still being built; the record of
    // sets is not copied, so a copy starts with none.
    std::lock_guard<std::mutex> lock(other.mutex_);
    properties_ = other.properties_;
    defaults_ = other.defaults_;
}

void HostPropertySet::declare(const std::string& name, PropertyType type, std::vector<Value> values, bool fixed)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Property property {type, fixed, std::move(values)};
    // Redeclaring a name replaces both the live values and the default.
    defaults_[name] = property;
    properties_[name] = std::move(property);
}

void HostPropertySet::declareString(const std::string& name, std::vector<std::string> values, bool fixed)
{
    declare(name, PropertyType::String, std::vector<Value>(values.begin(), values.end()), fixed);
}

void HostPropertySet::declareInt(const std::string& name, std::vector<int> values, bool fixed)
{
    declare(name, PropertyType::Int, std::vector<Value>(values.begin(), values.end()), fixed);
}

void HostPropertySet::declareDouble(const std::string& name, std::vector<double> values, bool fixed)
{
    declare(name, PropertyType::Double, std::vector<Value>(values.begin(), values.end()), fixed);
}

void HostPropertySet::declarePointer(const std::string& name, void* value)
{
    // A pointer property always has exactly one value and a fixed dimension.
    declare(name, PropertyType::Pointer, {Value(value)}, true);
}

OfxStatus HostPropertySet::set(const char* name, int index, const Value& value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = name ? properties_.find(name) : properties_.end();
    if (found == properties_.end())
        return kOfxStatErrUnknown;
    Property& property = found->second;
    // Types must match exactly: an int set on a double property is refused with kOfxStatErrValue,
    // not converted.
    if (property.type != typeOf(value))
        return kOfxStatErrValue;
    const std::size_t size = property.values.size();
    // Only a variable property grows, and only by one: with two values, index 2 appends a third,
    // while index 3 is kOfxStatErrBadIndex.
    const bool grows = !property.fixedDimension && index >= 0 && std::size_t(index) == size;
    if (index < 0 || (std::size_t(index) >= size && !grows))
        return kOfxStatErrBadIndex;
    if (grows)
        property.values.push_back(value);
    else
        property.values[std::size_t(index)] = value;
    // Only accepted sets are recorded, as for example "OfxParamPropChoiceOption[2]" paired with
    // the option's text.
    recorded_.emplace_back(std::string(name) + "[" + std::to_string(index) + "]", textOf(value));
    return kOfxStatOK;
}

OfxStatus HostPropertySet::get(const char* name, int index, PropertyType type, Value& value) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = name ? properties_.find(name) : properties_.end();
    if (found == properties_.end())
        return kOfxStatErrUnknown;
    const Property& property = found->second;
    if (property.type != type)
        return kOfxStatErrValue;
    if (index < 0 || std::size_t(index) >= property.values.size())
        return kOfxStatErrBadIndex;
    value = property.values[std::size_t(index)];
    return kOfxStatOK;
}

OfxStatus HostPropertySet::text(const char* name, int index, const char*& text) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = name ? properties_.find(name) : properties_.end();
    if (found == properties_.end())
        return kOfxStatErrUnknown;
    const Property& property = found->second;
    if (property.type != PropertyType::String)
        return kOfxStatErrValue;
    if (index < 0 || std::size_t(index) >= property.values.size())
        return kOfxStatErrBadIndex;
    // The pointer points into the stored string, so it stays valid only until that value is set or
    // reset.
    text = std::get<std::string>(property.values[std::size_t(index)]).c_str();
    return kOfxStatOK;
}

OfxStatus HostPropertySet::dimension(const char* name, int& count) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = name ? properties_.find(name) : properties_.end();
    if (found == properties_.end())
        return kOfxStatErrUnknown;
    count = static_cast<int>(found->second.values.size());
    return kOfxStatOK;
}

OfxStatus HostPropertySet::reset(const char* name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = name ? properties_.find(name) : properties_.end();
    if (found == properties_.end())
        return kOfxStatErrUnknown;
    // Any name found here was declared, and declare writes both maps, so the default exists; the
    // whole property, dimension included, returns to its declared state.
    found->second = defaults_[name];
    return kOfxStatOK;
}

std::vector<std::string> HostPropertySet::strings(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return valuesOf<std::string>(properties_, name);
}

std::vector<int> HostPropertySet::ints(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return valuesOf<int>(properties_, name);
}

std::vector<double> HostPropertySet::doubles(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return valuesOf<double>(properties_, name);
}

void* HostPropertySet::pointer(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const std::vector<void*> values = valuesOf<void*>(properties_, name);
    // Only the first value counts; an undeclared or non-pointer property gives null.
    return values.empty() ? nullptr : values.front();
}

bool HostPropertySet::has(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return properties_.count(name) != 0;
}

std::vector<std::pair<std::string, std::string>> HostPropertySet::recordedSets() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return recorded_;
}

}  // namespace Pentimor::OfxTestHost
