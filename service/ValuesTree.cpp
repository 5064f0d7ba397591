/*
 * Reads parameter values from a tree whose root children each carry an id and a value. findParam
 * scans the children in order and returns the first one with a matching id. The getters then read
 * that child's value with classicNumber and fall back to 0 when the parameter or its value is
 * absent.
 */
#include "service/ValuesTree.h"

#include "service/NumberRounding.h"
#include "service/ParamId.h"
#include "VRPC/ClassicNumberText.h"
#include "VRPC/ThunkLog.h"

namespace Pentimor {

using boost::property_tree::ptree;

namespace {

// An absent key gives nullopt without calling the parser; a present key's text goes to
// classicNumber, whose result is returned as it is.
template <typename T>
std::optional<T> readChildNumber(const ptree& child, const char* key)
{
    const auto leaf = child.get_child_optional(key);
    if (!leaf)
        return std::nullopt;
    return Orvel::VRPC::classicNumber<T>(leaf->data());
}

}  // namespace

int paramIdOf(const ptree& child)
{
    return readChildNumber<int>(child, "id").value_or(-1);
}

const ptree* findParam(const ptree& tree, int id)
{
    for (const auto& entry : tree) {
        // A child without a readable id gets -1, so a lookup for id -1 would match it.
        if (paramIdOf(entry.second) == id)
            return &entry.second;
    }
    return nullptr;
}

std::optional<int> intValueOf(const ptree& param)
{
    return readChildNumber<int>(param, "value");
}

float getValue(const ptree& tree, int id)
{
    const ptree* param = findParam(tree, id);
    if (!param) {
        Orvel::VRPC::thunkLog("getValue() -- not found id %d\n", id);
        return 0.0f;
    }
    return roundHalfAwayFromZero(readChildNumber<float>(*param, "value").value_or(0.0f));
}

int getIntValue(const ptree& tree)
{
    const ptree* param = findParam(tree, ParamPreset);
    if (!param) {
        Orvel::VRPC::thunkLog("getIntValue() -- not found id %d\n", int(ParamPreset));
        return 0;
    }
    return intValueOf(*param).value_or(0);
}

void readParamSettings(ParamSettings& settings, const ptree& tree)
{
    // Each slot takes the value of the id that paramIdOfSlot gives it; getValue has already
    // rounded, so 2.5 arrives as 3 before truncateToInt32.
    for (std::size_t slot = 0; slot < settings.size(); ++slot)
        settings[slot] = truncateToInt32(getValue(tree, paramIdOfSlot(slot)));
}

}  // namespace Pentimor
