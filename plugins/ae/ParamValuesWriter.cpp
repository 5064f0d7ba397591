/*
 * Writes the host's current parameters as a values tree for the render application, mirroring
 * ParamMapping in reverse. Each host index from 1 gets its id from the tables. The description
 * type comes from the host's param_type, with popups recorded as checkboxes reported back as
 * "checkbox". Then come the common flags and the type's value. The render, parameter-changed and
 * UI-update commands all send this text.
 */
#include "plugins/ae/ParamValuesWriter.h"

#include "plugins/ae/ColorValue.h"
#include "plugins/ae/FixedAngle.h"

#include "plugins/common/ValuesTreeWriter.h"

#include "VRPC/ThunkLog.h"

#include <cstring>

namespace Pentimor::AE {
namespace {

using Pentimor::Plugins::ValuesTreeWriter;

std::string hostName(const PF_ParamDef& def)
{
    // The host's name field need not end in a null, so strnlen keeps the read inside the field.
    return std::string(def.name, strnlen(def.name, sizeof def.name));
}

const char* textOrEmpty(const char* text)
{
    return text ? text : "";
}

// The description type of a host parameter; null for one that gives no entry.
const char* typeName(const PF_ParamDef& def, bool popupCheckbox)
{
    switch (def.param_type) {
    case PF_Param_ANGLE:
        return "angle";
    case PF_Param_CHECKBOX:
        return "checkbox";
    case PF_Param_COLOR:
        return "color";
    case PF_Param_POPUP:
        // Only a popup recorded in popupCheckboxIds is reported as a checkbox; any other popup is
        // a combobox.
        return popupCheckbox ? "checkbox" : "combobox";
    case PF_Param_FLOAT_SLIDER:
        return "slider";
    case PF_Param_GROUP_START:
        return "startgroup";
    case PF_Param_GROUP_END:
        return "endgroup";
    case PF_Param_BUTTON:
        return "button";
    case PF_Param_LAYER:
    // The layer and type -1 give no entry and are not logged; any other unknown type is logged and
    // skipped.
    case -1:
        return nullptr;
    default:
        Orvel::VRPC::thunkLog("Unexpected parameter type %d, name %s. Skipping\n", def.param_type,
                              hostName(def).c_str());
        return nullptr;
    }
}

void putValue(ValuesTreeWriter& writer, const PF_ParamDef& def, bool popupCheckbox)
{
    switch (def.param_type) {
    case PF_Param_ANGLE:
        writer.put("value", degreesFromFixed(def.u.ad.value));
        break;
    case PF_Param_CHECKBOX:
        writer.put("value", def.u.bd.value != 0);
        break;
    case PF_Param_COLOR:
        writer.put("value", argbFromPixel(def.u.cd.value));
        break;
    case PF_Param_POPUP:
        if (popupCheckbox) {
            // Undoes the value + 1 mapping: choice 1 (Off) gives false, and any other choice gives
            // true.
            writer.put("value", def.u.pd.value != 1);
            break;
        }
        // A combobox reports both its chosen index and its item text; a null item list is written
        // as empty.
        writer.put("value", def.u.pd.value).put("values", textOrEmpty(def.u.pd.u.namesptr));
        break;
    case PF_Param_FLOAT_SLIDER:
        writer.put("value", def.u.fs_d.value);
        break;
    case PF_Param_BUTTON:
        writer.put("caption", textOrEmpty(def.u.button_d.u.namesptr));
        break;
    default:
        break;
    }
}

}  // namespace

std::string paramValuesText(const ParamTables& tables, const PF_ParamDef* const* params, std::int32_t numParams)
{
    ValuesTreeWriter writer;
    const int count = params ? tables.usableCount(numParams) : 0;
    // Starts at 1 to skip the input layer. Staying below usableCount keeps index inside both ids
    // and the host's array.
    for (int index = 1; index < count; ++index) {
        const PF_ParamDef* def = params[index];
        if (!def)
            continue;
        const std::int32_t id = tables.ids[static_cast<std::size_t>(index)];
        const bool popupCheckbox = tables.isPopupCheckbox(id);
        const char* type = typeName(*def, popupCheckbox);
        if (!type)
            continue;
        // Opens the entry; the keys that follow belong to this id.
        writer.param(id);
        const std::string name = hostName(*def);
        if (!name.empty())
            writer.put("name", name);
        if (def->flags & PF_ParamFlag_SUPERVISE)
            writer.put("supervise", true);
        if (def->ui_flags & PF_PUI_DISABLED)
            writer.put("disabled", true);
        if (def->ui_flags & PF_PUI_INVISIBLE)
            writer.put("hidden", true);
        writer.put("type", type);
        putValue(writer, *def, popupCheckbox);
    }
    return writer.text();
}

}  // namespace Pentimor::AE
