/*
 * Keeps a number for each parameter id and the '|'-separated item list of each parameter that has
 * "values". fromDescription seeds both from the render application's description; apply then folds
 * in edit answers. text() writes the current values back as a values tree.
 */
#include "plugins/common/MasterValues.h"

#include "plugins/common/ValuesTreeWriter.h"

#include <boost/algorithm/string/split.hpp>

namespace Pentimor::Plugins {

MasterValues MasterValues::fromDescription(const std::vector<ParamEntry>& description)
{
    MasterValues values;
    values.apply(description);
    for (const ParamEntry& entry : description) {
        // An id that is missing or not an integer reads as -1, so such entries keep no item list
        // even when they carry "values".
        if (entry.id() >= 0 && entry.contains("values"))
            values.choices_[entry.id()] = entry.text("values");
    }
    return values;
}

std::optional<int> MasterValues::choiceIndex(std::int32_t id, const std::string& itemText) const
{
    const auto found = choices_.find(id);
    if (found == choices_.end())
        return std::nullopt;
    std::vector<std::string> items;
    boost::algorithm::split(items, found->second, [](char c) { return c == '|'; });
    // Items count from 1: with "Low|Mid|High", "Mid" gives 2. Only an exact match counts.
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index] == itemText)
            return static_cast<int>(index) + 1;
    }
    return std::nullopt;
}

std::optional<double> MasterValues::value(std::int32_t id) const
{
    const auto found = values_.find(id);
    return found == values_.end() ? std::nullopt : std::optional<double>(found->second);
}

void MasterValues::apply(const std::vector<ParamEntry>& changes)
{
    // A later entry for the same id replaces an earlier one; an entry without a readable id and
    // value changes nothing.
    for (const ParamEntry& entry : changes) {
        const std::optional<std::int32_t> id = entry.value<std::int32_t>("id");
        const std::optional<double> value = entry.value<double>("value");
        if (id && value)
            values_[*id] = *value;
    }
}

std::string MasterValues::text() const
{
    ValuesTreeWriter writer;
    for (const auto& [id, value] : values_)
        writer.param(id).put("value", value);
    return writer.text();
}

}  // namespace Pentimor::Plugins
