#pragma once

#include <boost/property_tree/ptree.hpp>

#include <map>
#include <optional>
#include <string>

// The parameter values a master keeps, as an OpenFX host keeps its
// parameters: one value per parameter of the description, sent as a values
// tree with "id" and "value" in ascending id.
class MasterValues {
public:
    // The id of the preset selector in the parameter description.
    static constexpr int kPresetSelectorId = 27;

    // The "value" of every description entry that has one.
    static MasterValues fromDescription(const boost::property_tree::ptree& description);

    // The 1-based index of a preset selector choice, by its item text; none
    // when the description lists no such choice.
    std::optional<int> presetIndex(const std::string& presetName) const;

    void set(int id, double value) { values_[id] = value; }
    std::optional<double> value(int id) const;

    // Takes every "value" of a change answer.
    void apply(const boost::property_tree::ptree& changes);

    boost::property_tree::ptree tree() const;

private:
    std::map<int, double> values_;
    std::string presetChoices_;
};
