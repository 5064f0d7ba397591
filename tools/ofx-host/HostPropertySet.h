#pragma once

#include "hostapi/ofx/OfxCore.h"

#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace Pentimor::OfxTestHost {

enum class PropertyType { String, Int, Double, Pointer };

// One typed, multi-dimensional property. A fixed dimension refuses indices
// beyond it; a variable one grows when a value is set at the next index.
struct Property {
    PropertyType type = PropertyType::String;
    bool fixedDimension = true;
    std::vector<std::variant<std::string, int, double, void*>> values;
};

// A property set as a host keeps it: only declared properties exist; unknown
// names, values of the wrong type and indices beyond the dimension are answered
// with the standard's statuses. Every value a plug-in sets is recorded in order.
// Safe to read from several threads while no one writes.
class HostPropertySet {
public:
    HostPropertySet() = default;
    HostPropertySet(const HostPropertySet& other);
    HostPropertySet& operator=(const HostPropertySet&) = delete;
    virtual ~HostPropertySet() = default;

    OfxPropertySetHandle handle() { return reinterpret_cast<OfxPropertySetHandle>(this); }
    static HostPropertySet* fromHandle(OfxPropertySetHandle handle)
    {
        return reinterpret_cast<HostPropertySet*>(handle);
    }

    // Declares a property with its initial values (their count is its
    // dimension) of one type.
    void declare(const std::string& name, PropertyType type,
                 std::vector<std::variant<std::string, int, double, void*>> values, bool fixedDimension = true);
    void declareString(const std::string& name, std::vector<std::string> values = {""}, bool fixed = true);
    void declareInt(const std::string& name, std::vector<int> values = {0}, bool fixed = true);
    void declareDouble(const std::string& name, std::vector<double> values = {0.0}, bool fixed = true);
    void declarePointer(const std::string& name, void* value = nullptr);

    OfxStatus set(const char* name, int index, const std::variant<std::string, int, double, void*>& value);
    OfxStatus get(const char* name, int index, PropertyType type,
                  std::variant<std::string, int, double, void*>& value) const;
    // A string value in place: valid until that value is set again.
    OfxStatus text(const char* name, int index, const char*& text) const;
    OfxStatus dimension(const char* name, int& count) const;
    OfxStatus reset(const char* name);

    // For the host and tests: a declared property's values (asserting its type
    // by the accessor used); empty when it is not declared.
    std::vector<std::string> strings(const std::string& name) const;
    std::vector<int> ints(const std::string& name) const;
    std::vector<double> doubles(const std::string& name) const;
    void* pointer(const std::string& name) const;
    bool has(const std::string& name) const;

    // Runs after each of the plug-in's property suite calls that set values of
    // `name` here; nothing for a plain property set.
    virtual void afterPluginSet(const char* name) { static_cast<void>(name); }

    // Every set of the plug-in, as "name[index]" → value text, in order.
    std::vector<std::pair<std::string, std::string>> recordedSets() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Property> properties_;
    std::map<std::string, Property> defaults_;
    std::vector<std::pair<std::string, std::string>> recorded_;
};

}  // namespace Pentimor::OfxTestHost
