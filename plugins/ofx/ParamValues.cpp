/*
 * Reads, through the host's parameter suite, the value of each described parameter whose type
 * holds a value, and turns the id-keyed map into the values tree text. The parameters come from
 * paramDefs(), so before a description was loaded no parameter is read.
 */
#include "plugins/ofx/ParamValues.h"

#include "plugins/ofx/ParamAccess.h"
#include "plugins/ofx/ParamDefsStore.h"
#include "plugins/ofx/ValuesTree.h"

#include "VRPC/ThunkLog.h"

#include <map>

namespace Pentimor::OFX {

namespace VRPC = Orvel::VRPC;

std::optional<std::string> collectParamValues(const HostSuites& suites, OfxImageEffectHandle effect,
                                              const std::optional<OfxTime>& time)
{
    OfxParamSetHandle paramSet = nullptr;
    const OfxStatus status = suites.getParamSet(effect, &paramSet);
    if (status != kOfxStatOK) {
        VRPC::thunkLog("collectParamValues(): getParamSet() returns %d\n", status);
        return std::nullopt;
    }

    std::map<std::int32_t, ParamValue> values;
    for (const auto& [id, def] : *paramDefs()) {
        if (!holdsValue(def.s_type))
            continue;
        HostParam param;
        // A parameter the host cannot find is logged under its host name and its own name, or
        // "<noname>", and gets no entry.
        const OfxStatus found = findParam(suites, paramSet, def.hostName, param);
        if (found != kOfxStatOK) {
            VRPC::thunkLog("paramGetHandle() return %d for %s [%s]\n", found, def.hostName.c_str(),
                           def.name.empty() ? "<noname>" : def.name.c_str());
            continue;
        }
        ParamValue value = readParamValue(suites, def.s_type, param.handle, time);
        // With a time, a failed read is logged twice, the second line naming the id; the entry is
        // still stored, with kind KindNone.
        if (time && value.kind == KindNone)
            VRPC::thunkLog("paramGetValue/paramGetValueAtTime failed, param type %d [%s]\n", def.s_type,
                           def.name.c_str());
        if (value.kind == KindNone)
            VRPC::thunkLog("paramGetValue/paramGetValueAtTime failed for id %d\n", id);
        values[id] = std::move(value);
    }
    return valuesTreeText(values);
}

}  // namespace Pentimor::OFX
