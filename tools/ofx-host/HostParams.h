#pragma once

#include "HostPropertySet.h"

#include "hostapi/ofx/OfxCore.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Pentimor::OfxTestHost {

class HostParam;
class HostParamSet;

// A parameter's properties: what the plug-in sets on them is its edit of the
// parameter, which the set holding the parameter hears of.
class ParamProperties : public HostPropertySet {
public:
    explicit ParamProperties(HostParam& param)
        : param_(param)
    {
    }
    ParamProperties(HostParam& param, const ParamProperties& other)
        : HostPropertySet(other)
        , param_(param)
    {
    }

    void afterPluginSet(const char* name) override;

private:
    HostParam& param_;
};

// One parameter: its type, its properties, its current value (one double, one
// int kept as a double, or three doubles for RGB) and, for tests, values at
// given times.
class HostParam {
public:
    HostParam(std::string name, std::string type);
    HostParam(const HostParam& other);
    HostParam& operator=(const HostParam&) = delete;

    OfxParamHandle handle() { return reinterpret_cast<OfxParamHandle>(this); }
    static HostParam* fromHandle(OfxParamHandle handle) { return reinterpret_cast<HostParam*>(handle); }

    const std::string& name() const { return name_; }
    const std::string& type() const { return type_; }
    HostPropertySet& properties() { return properties_; }
    const HostPropertySet& properties() const { return properties_; }

    // Values of the parameter: 1 (double, boolean, choice) or 3 (RGB); 0 for
    // types without a value (groups, push buttons).
    std::size_t valueCount() const;
    bool holdsInts() const;
    std::vector<double> value() const;
    std::vector<double> valueAt(OfxTime time) const;
    // False when the value does not fit the parameter (a choice outside its options).
    bool setValue(const std::vector<double>& value);
    void setValueAt(OfxTime time, const std::vector<double>& value);
    // The value becomes the "OfxParamPropDefault" of its properties.
    void takeDefault();

    // The set that holds the parameter, which records the values set.
    HostParamSet* owner() const { return owner_; }
    void setOwner(HostParamSet* owner) { owner_ = owner; }

private:
    HostParamSet* owner_ = nullptr;
    std::string name_;
    std::string type_;
    ParamProperties properties_ {*this};
    mutable std::mutex mutex_;
    std::vector<double> value_;
    std::map<OfxTime, std::vector<double>> valuesAtTime_;
};

// What a plug-in did to a parameter set, for tests.
struct ParamSetRecord {
    std::vector<std::string> definitions;                                // names in definition order
    std::vector<std::pair<std::string, std::vector<double>>> setValues;  // name, value
    std::vector<std::string> editGroups;                                 // names of the groups opened
    int openEditGroups = 0;                                              // begins not yet ended
    int unbalancedEnds = 0;                                              // ends without a begin
};

// The parameters of a descriptor or an instance, in definition order.
class HostParamSet {
public:
    HostParamSet() = default;
    // An instance's parameters from its descriptor's definitions, with their defaults.
    HostParamSet(const HostParamSet& descriptor);
    HostParamSet& operator=(const HostParamSet&) = delete;

    OfxParamSetHandle handle() { return reinterpret_cast<OfxParamSetHandle>(this); }
    static HostParamSet* fromHandle(OfxParamSetHandle handle) { return reinterpret_cast<HostParamSet*>(handle); }

    HostPropertySet& properties() { return properties_; }

    OfxStatus define(const std::string& type, const std::string& name, HostParam*& param);
    HostParam* find(const std::string& name);
    std::vector<const HostParam*> params() const;

    void recordSetValue(const std::string& name, const std::vector<double>& value);

    // Who hears of the plug-in's edits of a parameter (a value or a property it
    // set), by the parameter's name; no one unless set.
    using EditListener = std::function<void(const std::string& name)>;
    void setPluginEditListener(EditListener listener);
    // Called by the suites after the plug-in set a value or property of `name`.
    void pluginEdited(const std::string& name);

    OfxStatus editBegin(const std::string& name);
    OfxStatus editEnd();
    ParamSetRecord record() const;

private:
    HostPropertySet properties_;
    std::vector<std::unique_ptr<HostParam>> params_;
    mutable std::mutex recordMutex_;
    ParamSetRecord record_;
    EditListener editListener_;
};

}  // namespace Pentimor::OfxTestHost
