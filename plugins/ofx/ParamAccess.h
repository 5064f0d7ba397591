#pragma once

#include "plugins/ofx/HostSuites.h"
#include "plugins/ofx/ParamValue.h"
#include "plugins/ofx/PropertySet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Pentimor::OFX {

// One host parameter found by name: its handle and property set.
struct HostParam {
    OfxParamHandle handle = nullptr;
    OfxPropertySetHandle properties = nullptr;
};

// Looks a parameter up by its host name; the host's status.
OfxStatus findParam(const HostSuites& suites, OfxParamSetHandle paramSet, const std::string& name,
                    HostParam& param);

// The value of a parameter of control type `type`: the current one, or the one
// at `time`. A failed reading goes on with the next one in the order double
// (angle, slider), int as boolean (checkbox), int as choice (combobox), three
// doubles (colour); kind 0 when the last fails too. Buttons, groups and other
// types have no value (kind 0). Throws std::runtime_error "Unexpected
// ParamKind" for a type above the colour.
ParamValue readParamValue(const HostSuites& suites, std::int32_t type, OfxParamHandle param,
                          const std::optional<OfxTime>& time);

// The current value, logging the types that have none (except buttons).
ParamValue getParamValueByKind(const HostSuites& suites, std::int32_t type, OfxParamHandle param);

// Sets a parameter's value of the kind it has; the host's status.
OfxStatus setParamValue(const HostSuites& suites, OfxParamHandle param, const ParamValue& value);

// An open edit group of a parameter set, closed on every path.
class EditGroup {
public:
    EditGroup(const HostSuites& suites, OfxParamSetHandle paramSet, const char* name);
    ~EditGroup();
    EditGroup(const EditGroup&) = delete;
    EditGroup& operator=(const EditGroup&) = delete;

    // The host's status of opening the group; the group is only closed when it opened.
    OfxStatus status() const { return status_; }

private:
    HostSuites suites_;
    OfxParamSetHandle paramSet_;
    OfxStatus status_;
};

}  // namespace Pentimor::OFX
