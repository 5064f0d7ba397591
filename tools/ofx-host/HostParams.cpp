/*
 * Keeps the parameters a plug-in defines and the values the host gives them. A descriptor's
 * HostParamSet gathers definitions through define; copying it builds an instance's set, where each
 * HostParam is copied, bound to the new set and given its declared default. Each parameter's
 * ParamProperties reports what the plug-in sets on it to its owning set, which passes the
 * parameter's name to the edit listener, if one is installed. Values and the set's record each
 * have their own mutex, so the host and render threads can read them while the plug-in sets them.
 */
#include "HostParams.h"

#include "hostapi/ofx/OfxNames.h"

#include <cmath>

namespace Pentimor::OfxTestHost {

HostParam::HostParam(std::string name, std::string type)
    : name_(std::move(name))
    , type_(std::move(type))
{
    // Every type gets the same common properties; the value-specific ones follow by type, and
    // groups and push buttons get none of them.
    properties_.declareString(kOfxPropLabel, {name_});
    properties_.declareString(kOfxPropIcon, {"", ""});
    properties_.declareString(kOfxParamPropParent);
    properties_.declareInt(kOfxParamPropEnabled, {1});
    properties_.declareInt(kOfxParamPropSecret, {0});
    properties_.declareInt(kOfxParamPropPluginMayWrite, {0});
    if (type_ == kOfxParamTypeDouble) {
        properties_.declareString(kOfxParamPropDoubleType, {kOfxParamDoubleTypePlain});
        properties_.declareDouble(kOfxParamPropDefault);
        properties_.declareDouble(kOfxParamPropMin, {-1e300});
        properties_.declareDouble(kOfxParamPropMax, {1e300});
        properties_.declareDouble(kOfxParamPropDisplayMin, {-1e300});
        properties_.declareDouble(kOfxParamPropDisplayMax, {1e300});
    } else if (type_ == kOfxParamTypeBoolean) {
        properties_.declareInt(kOfxParamPropDefault);
    } else if (type_ == kOfxParamTypeChoice) {
        properties_.declareInt(kOfxParamPropDefault);
        // The option list starts empty with a variable dimension, so the plug-in appends options
        // one index past the end.
        properties_.declareString(kOfxParamPropChoiceOption, {}, false);
    } else if (type_ == kOfxParamTypeRGB) {
        properties_.declareDouble(kOfxParamPropDefault, {0.0, 0.0, 0.0});
    }
    // The value starts as zeros of the type's width: one for double, boolean and choice, three for
    // RGB, none for groups and push buttons.
    value_.assign(valueCount(), 0.0);
}

void ParamProperties::afterPluginSet(const char*)
{
    if (HostParamSet* owner = param_.owner())
        owner->pluginEdited(param_.name());
}

// The properties are rebound to the new parameter, so its edits reach the copy's owner; owner_
// stays null until the holding set assigns it.
HostParam::HostParam(const HostParam& other)
    : name_(other.name_)
    , type_(other.type_)
    , properties_(*this, other.properties_)
    , value_(other.value())
{
}

std::size_t HostParam::valueCount() const
{
    if (type_ == kOfxParamTypeRGB)
        return 3;
    // Booleans and choices are kept as one double each, like a plain double.
    return type_ == kOfxParamTypeDouble || holdsInts() ? 1 : 0;
}

bool HostParam::holdsInts() const
{
    return type_ == kOfxParamTypeBoolean || type_ == kOfxParamTypeChoice;
}

std::vector<double> HostParam::value() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return value_;
}

std::vector<double> HostParam::valueAt(OfxTime time) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = valuesAtTime_.find(time);
    // A value given for this exact time wins; any other time falls back to the current value.
    return found == valuesAtTime_.end() ? value_ : found->second;
}

bool HostParam::setValue(const std::vector<double>& value)
{
    if (value.size() != valueCount())
        return false;
    // A choice must index an existing option: with three options, 2.0 passes and 3.0 or -1.0
    // fails; NaN fails too, because the test is negated.
    if (type_ == kOfxParamTypeChoice) {
        const double options = double(properties_.strings(kOfxParamPropChoiceOption).size());
        if (!(value[0] >= 0 && value[0] < options))
            return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    value_ = value;
    return true;
}

void HostParam::setValueAt(OfxTime time, const std::vector<double>& value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    valuesAtTime_[time] = value;
}

void HostParam::takeDefault()
{
    std::vector<double> value;
    if (holdsInts()) {
        for (int v : properties_.ints(kOfxParamPropDefault))
            value.push_back(v);
    } else {
        value = properties_.doubles(kOfxParamPropDefault);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // A default of the wrong width is ignored and the value stays as it was, so a group, with no
    // default and no value, stays empty.
    if (value.size() == value_.size())
        value_ = value;
}

HostParamSet::HostParamSet(const HostParamSet& descriptor)
    : properties_(descriptor.properties_)
{
    // Each copy is owned before it takes its default, so the copy is fully bound to this set; the
    // record and the edit listener are not copied and start empty.
    for (const auto& param : descriptor.params_) {
        params_.push_back(std::make_unique<HostParam>(*param));
        params_.back()->setOwner(this);
        params_.back()->takeDefault();
    }
}

OfxStatus HostParamSet::define(const std::string& type, const std::string& name, HostParam*& param)
{
    // Only these types can be defined; any other type is answered with kOfxStatErrUnknown and
    // nothing is added.
    static const char* const kTypes[] = {kOfxParamTypeDouble, kOfxParamTypeBoolean, kOfxParamTypeChoice,
                                         kOfxParamTypeRGB,    kOfxParamTypeGroup,   kOfxParamTypePushButton};
    bool known = false;
    for (const char* known_type : kTypes)
        known = known || type == known_type;
    if (!known)
        return kOfxStatErrUnknown;
    // A second definition of a name is refused, so find always returns one parameter per name;
    // param is written only on success.
    if (find(name))
        return kOfxStatErrExists;
    params_.push_back(std::make_unique<HostParam>(name, type));
    param = params_.back().get();
    param->setOwner(this);
    std::lock_guard<std::mutex> lock(recordMutex_);
    record_.definitions.push_back(name);
    return kOfxStatOK;
}

HostParam* HostParamSet::find(const std::string& name)
{
    for (const auto& param : params_) {
        if (param->name() == name)
            return param.get();
    }
    return nullptr;
}

std::vector<const HostParam*> HostParamSet::params() const
{
    std::vector<const HostParam*> list;
    for (const auto& param : params_)
        list.push_back(param.get());
    return list;
}

void HostParamSet::recordSetValue(const std::string& name, const std::vector<double>& value)
{
    std::lock_guard<std::mutex> lock(recordMutex_);
    record_.setValues.emplace_back(name, value);
}

void HostParamSet::setPluginEditListener(EditListener listener)
{
    std::lock_guard<std::mutex> lock(recordMutex_);
    editListener_ = std::move(listener);
}

void HostParamSet::pluginEdited(const std::string& name)
{
    EditListener listener;
    {
        std::lock_guard<std::mutex> lock(recordMutex_);
        listener = editListener_;
    }
    // Outside the lock: the listener runs the plug-in's actions, which may set
    // values again.
    if (listener)
        listener(name);
}

OfxStatus HostParamSet::editBegin(const std::string& name)
{
    std::lock_guard<std::mutex> lock(recordMutex_);
    record_.editGroups.push_back(name);
    ++record_.openEditGroups;
    return kOfxStatOK;
}

OfxStatus HostParamSet::editEnd()
{
    std::lock_guard<std::mutex> lock(recordMutex_);
    if (record_.openEditGroups == 0) {
        // An end with no open group is counted and refused, and the open count never goes below
        // zero.
        ++record_.unbalancedEnds;
        return kOfxStatFailed;
    }
    --record_.openEditGroups;
    return kOfxStatOK;
}

ParamSetRecord HostParamSet::record() const
{
    std::lock_guard<std::mutex> lock(recordMutex_);
    return record_;
}

}  // namespace Pentimor::OfxTestHost
