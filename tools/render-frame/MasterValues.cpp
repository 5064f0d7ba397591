/*
 * Reads and keeps parameter values from property trees of "param" children. fromDescription and
 * apply take each "param" child whose "id" and "value" both parse as numbers; fromDescription also
 * keeps the preset selector's "|"-separated choice list. tree writes the map back as one "param"
 * child per value.
 */
#include "MasterValues.h"

#include "VRPC/ClassicNumberText.h"

#include <boost/algorithm/string/split.hpp>

#include <vector>

namespace {

template <typename T>
std::optional<T> numberAt(const boost::property_tree::ptree& entry, const char* key)
{
    // A missing key gives none without parsing; otherwise classicNumber decides.
    const auto text = entry.get_optional<std::string>(key);
    return text ? Orvel::VRPC::classicNumber<T>(*text) : std::nullopt;
}

std::optional<int> entryId(const boost::property_tree::ptree& entry)
{
    return numberAt<int>(entry, "id");
}

std::optional<double> entryValue(const boost::property_tree::ptree& entry)
{
    return numberAt<double>(entry, "value");
}

}  // namespace

MasterValues MasterValues::fromDescription(const boost::property_tree::ptree& description)
{
    MasterValues values;
    for (const auto& [key, entry] : description) {
        const std::optional<int> id = entryId(entry);
        const std::optional<double> value = entryValue(entry);
        // Children with another key, or without a readable id or value, are skipped. A repeated id
        // keeps its last value.
        if (key != "param" || !id || !value)
            continue;
        values.values_[*id] = *value;
        // Choices are kept only from a selector entry that also has a value; a missing "values"
        // leaves the list empty.
        if (*id == kPresetSelectorId)
            values.presetChoices_ = entry.get<std::string>("values", "");
    }
    return values;
}

std::optional<int> MasterValues::presetIndex(const std::string& presetName) const
{
    std::vector<std::string> choices;
    // With choices "Default|Soft|Bold", "Soft" gives 2. The match is exact, case included.
    boost::algorithm::split(choices, presetChoices_, [](char c) { return c == '|'; });
    for (std::size_t index = 0; index < choices.size(); ++index) {
        if (choices[index] == presetName)
            return static_cast<int>(index) + 1;
    }
    return std::nullopt;
}

std::optional<double> MasterValues::value(int id) const
{
    const auto found = values_.find(id);
    return found == values_.end() ? std::nullopt : std::optional<double>(found->second);
}

void MasterValues::apply(const boost::property_tree::ptree& changes)
{
    for (const auto& [key, entry] : changes) {
        const std::optional<int> id = entryId(entry);
        const std::optional<double> value = entryValue(entry);
        // Ids not yet known are added too; the preset choices are left as they were.
        if (key == "param" && id && value)
            values_[*id] = *value;
    }
}

boost::property_tree::ptree MasterValues::tree() const
{
    boost::property_tree::ptree tree;
    // std::map iterates by ascending key, so the tree lists its entries in ascending id.
    for (const auto& [id, value] : values_) {
        boost::property_tree::ptree entry;
        entry.put("id", id, Orvel::VRPC::classicTranslator<int>());
        entry.put("value", value, Orvel::VRPC::classicTranslator<double>());
        tree.add_child("param", entry);
    }
    return tree;
}
