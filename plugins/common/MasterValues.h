#pragma once

#include "plugins/common/DescriptionReader.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Pentimor::Plugins {

// The parameter values a master keeps, as an OpenFX host keeps its
// parameters: one value per parameter of the description, sent as a values
// tree with "id" and "value" in ascending id.
class MasterValues {
public:
    // The "value" of every description entry that has an id and a value,
    // and the item texts of every entry with "values".
    static MasterValues fromDescription(const std::vector<ParamEntry>& description);

    // The 1-based index of an item of parameter `id`'s choices, by its text;
    // none when the description lists no such item.
    std::optional<int> choiceIndex(std::int32_t id, const std::string& itemText) const;

    void set(std::int32_t id, double value) { values_[id] = value; }
    std::optional<double> value(std::int32_t id) const;

    // Takes every "value" of an answer to an edit.
    void apply(const std::vector<ParamEntry>& changes);

    // The values tree as INFO text.
    std::string text() const;

private:
    std::map<std::int32_t, double> values_;
    std::map<std::int32_t, std::string> choices_;
};

}  // namespace Pentimor::Plugins
