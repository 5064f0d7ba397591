/*
 * Builds the parameter description tree from the parameter table, one "param" child per table row
 * in table order. Each add* helper assembles a local entry, writes its keys with add, so keys keep
 * the order written, and appends the entry under "param". Integers pass through
 * classicTranslator<int>. Flags become keys holding the text "true", and an unset bit writes
 * nothing.
 */
#include "service/DescriptionTree.h"

#include "service/ParameterTable.h"
#include "service/ParamId.h"
#include "service/PresetList.h"
#include "VRPC/ClassicNumberText.h"

namespace Pentimor {

using boost::property_tree::ptree;

namespace {

void addInteger(ptree& entry, const char* key, int value)
{
    entry.add(key, value, Orvel::VRPC::classicTranslator<int>());
}

void appendEntry(ptree& tree, ptree entry)
{
    tree.push_back(ptree::value_type("param", std::move(entry)));
}

}  // namespace

void writeParamEntry(ptree& entry, int id, const std::string& name, unsigned flags)
{
    addInteger(entry, "id", id);
    entry.add("name", name);
    // This table fixes the order in which the flag keys appear; a bit outside these four writes no
    // key.
    static constexpr std::pair<ParamFlags, const char*> kFlagKeys[] = {{ParamDisabled, "disabled"},
                                                                       {ParamHidden, "hidden"},
                                                                       {ParamSupervise, "supervise"},
                                                                       {ParamForce, "force"}};
    for (const auto& [bit, key] : kFlagKeys) {
        if (flags & bit)
            entry.add(key, "true");
    }
}

void addSliderParam(ptree& tree, int id, const std::string& name, int def, int value, int min, int max,
                    unsigned flags)
{
    ptree entry;
    writeParamEntry(entry, id, name, flags);
    entry.add("type", "slider");
    addInteger(entry, "def", def);
    addInteger(entry, "min", min);
    addInteger(entry, "max", max);
    addInteger(entry, "value", value);
    appendEntry(tree, std::move(entry));
}

void addComboboxParam(ptree& tree, int id, const std::string& name, int def, int value, const std::string& values,
                      unsigned flags)
{
    ptree entry;
    writeParamEntry(entry, id, name, flags);
    entry.add("type", "combobox");
    addInteger(entry, "def", def);
    addInteger(entry, "value", value);
    entry.add("values", values);
    appendEntry(tree, std::move(entry));
}

// A start marker has only id, name and type; flags, default and range are not written.
void addStartGroup(ptree& tree, int id, const std::string& name)
{
    ptree entry;
    addInteger(entry, "id", id);
    entry.add("name", name);
    entry.add("type", "startgroup");
    appendEntry(tree, std::move(entry));
}

void addEndGroup(ptree& tree, int id)
{
    // The end marker has no name and writes its type before its id.
    ptree entry;
    entry.add("type", "endgroup");
    addInteger(entry, "id", id);
    appendEntry(tree, std::move(entry));
}

ptree describeParameters(const PresetVector& presets)
{
    ptree tree;
    for (const ParameterInfo& info : parameterTable()) {
        const std::string name = parameterName(info.id);
        // Sliders and the combobox start at their defaults, since def is passed as both def and
        // value. The combobox's item list is rebuilt from the presets for every combobox row.
        switch (info.type) {
        case ParamType::Combobox:
            addComboboxParam(tree, info.id, name, info.def, info.def, presetComboItems(presets), info.flags);
            break;
        case ParamType::StartGroup:
            addStartGroup(tree, info.id, name);
            break;
        case ParamType::Slider:
            addSliderParam(tree, info.id, name, info.def, info.def, info.min, info.max, info.flags);
            break;
        case ParamType::EndGroup:
            addEndGroup(tree, info.id);
            break;
        }
    }
    // A row whose type has no case adds nothing to the tree.
    return tree;
}

}  // namespace Pentimor
