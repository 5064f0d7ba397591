/*
 * Builds a host-style parameter array for tests. The records live in a deque, so their addresses
 * stay valid as more are added. A parallel vector of pointers gives the PF_ParamDef** form that
 * the plug-in code reads.
 */
#pragma once

#include "hostapi/ae/ParamDef.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace Pentimor::Test {

// A host's parameter array built for a test: index 0 is the input layer.
class HostParamArray {
public:
    // Starting with the layer makes index 1 the first effect parameter, matching the id tables the
    // tests build.
    HostParamArray() { add(PF_Param_LAYER); }

    PF_ParamDef& add(std::int32_t paramType, const std::string& name = "")
    {
        PF_ParamDef& def = defs_.emplace_back();
        std::memset(&def, 0, sizeof def);
        def.param_type = paramType;
        // strncpy stops one byte short of the field, and the memset zero supplies the terminator,
        // so a long name is cut rather than left unterminated.
        std::strncpy(def.name, name.c_str(), sizeof def.name - 1);
        pointers_.push_back(&def);
        return def;
    }

    PF_ParamDef& operator[](std::size_t index) { return defs_[index]; }
    PF_ParamDef** params() { return pointers_.data(); }
    std::int32_t count() const { return static_cast<std::int32_t>(pointers_.size()); }
    // Only the pointer is nulled and the record itself stays, which models a host that passes a
    // null entry at that index.
    void clear(std::size_t index) { pointers_[index] = nullptr; }

private:
    std::deque<PF_ParamDef> defs_;  // stable addresses
    std::vector<PF_ParamDef*> pointers_;
};

}  // namespace Pentimor::Test
