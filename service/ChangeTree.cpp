/*
 * Builds change-tree entries on a property tree: it finds a parameter's child by id, or appends
 * one, and then writes that child's keys.
 */
#include "service/ChangeTree.h"

#include "service/ParamId.h"
#include "service/ValuesTree.h"
#include "VRPC/ClassicNumberText.h"

namespace Pentimor {

using boost::property_tree::ptree;
using Orvel::VRPC::classicTranslator;

ptree& findOrAddParam(ptree& tree, int id)
{
    // Scans every child whatever its key, and the first one whose id matches wins, so a later
    // child with the same id is never touched.
    for (auto& entry : tree) {
        if (paramIdOf(entry.second) == id)
            return entry.second;
    }
    ptree child;
    child.put("id", id, classicTranslator<int>());
    return tree.push_back(ptree::value_type("param", std::move(child)))->second;
}

void setParamValue(ptree& tree, int id, long long value)
{
    // put replaces an existing "value" key instead of adding a second one, so repeated sets leave
    // one value.
    findOrAddParam(tree, id).put("value", value, classicTranslator<long long>());
}

void setParamValueForced(ptree& tree, int id, int value)
{
    ptree& param = findOrAddParam(tree, id);
    param.put("value", value, classicTranslator<int>());
    param.put("force", true);
}

void setParamEnabled(ptree& tree, int id, bool enabled)
{
    ptree& param = findOrAddParam(tree, id);
    param.put("hidden", !enabled);
    param.put("disabled", !enabled);
    param.put("supervise", true);
}

bool deformationEnabled(const ptree& values)
{
    const ptree* amount = findParam(values, ParamDeformationAmount);
    return !amount || intValueOf(*amount).value_or(1) != 0;
}

}  // namespace Pentimor
