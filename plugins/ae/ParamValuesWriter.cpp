#include "plugins/ae/ParamValuesWriter.h"

#include "plugins/ae/ColorValue.h"
#include "plugins/ae/FixedAngle.h"

#include "VRPC/ClassicNumberText.h"
#include "VRPC/ThunkLog.h"

#include <cstring>
#include <string>

namespace Pentimor::AE {
namespace {

using boost::property_tree::ptree;
using Orvel::VRPC::classicTranslator;

std::string hostName(const PF_ParamDef& def)
{
    return std::string(def.name, strnlen(def.name, sizeof def.name));
}

template <typename T>
void putValue(ptree& entry, const char* key, const T& value)
{
    entry.put(key, value, classicTranslator<T>());
}

const char* textOrEmpty(const char* text)
{
    return text ? text : "";
}

// The "type" key and the value keys; false for a type that gives no entry.
bool putTypeAndValue(ptree& entry, const PF_ParamDef& def, bool popupCheckbox)
{
    switch (def.param_type) {
    case PF_Param_ANGLE:
        entry.put("type", "angle");
        putValue(entry, "value", degreesFromFixed(def.u.ad.value));
        return true;
    case PF_Param_CHECKBOX:
        entry.put("type", "checkbox");
        putValue(entry, "value", def.u.bd.value != 0);
        return true;
    case PF_Param_COLOR:
        entry.put("type", "color");
        putValue(entry, "value", argbFromPixel(def.u.cd.value));
        return true;
    case PF_Param_POPUP:
        if (popupCheckbox) {
            entry.put("type", "checkbox");
            putValue(entry, "value", def.u.pd.value != 1);
            return true;
        }
        entry.put("type", "combobox");
        putValue(entry, "value", def.u.pd.value);
        entry.put("values", textOrEmpty(def.u.pd.items));
        return true;
    case PF_Param_FLOAT_SLIDER:
        entry.put("type", "slider");
        putValue(entry, "value", def.u.fs_d.value);
        return true;
    case PF_Param_GROUP_START:
        entry.put("type", "startgroup");
        return true;
    case PF_Param_GROUP_END:
        entry.put("type", "endgroup");
        return true;
    case PF_Param_BUTTON:
        entry.put("type", "button");
        entry.put("caption", textOrEmpty(def.u.button_d.label));
        return true;
    case PF_Param_LAYER:
    case -1:
        return false;
    default:
        Orvel::VRPC::thunkLog("Unexpected parameter type %d, name %s. Skipping\n", def.param_type,
                              hostName(def).c_str());
        return false;
    }
}

}  // namespace

ptree paramValuesTree(const ParamTables& tables, const PF_ParamDef* const* params, std::int32_t numParams)
{
    ptree tree;
    const int count = params ? tables.usableCount(numParams) : 0;
    for (int index = 1; index < count; ++index) {
        const PF_ParamDef* def = params[index];
        if (!def)
            continue;
        ptree entry;
        const std::int32_t id = tables.ids[static_cast<std::size_t>(index)];
        putValue(entry, "id", id);
        const std::string name = hostName(*def);
        if (!name.empty())
            entry.put("name", name);
        if (def->flags & PF_ParamFlag_SUPERVISE)
            putValue(entry, "supervise", true);
        if (def->ui_flags & PF_PUI_DISABLED)
            putValue(entry, "disabled", true);
        if (def->ui_flags & PF_PUI_INVISIBLE)
            putValue(entry, "hidden", true);
        if (putTypeAndValue(entry, *def, tables.isPopupCheckbox(id)))
            tree.add_child("param", entry);
    }
    return tree;
}

}  // namespace Pentimor::AE
