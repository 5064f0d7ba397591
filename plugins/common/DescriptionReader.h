#pragma once

#include "VRPC/ClassicNumberText.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Pentimor::Plugins {

// One child of a parameter tree (the description the render application
// sends, or its answer to an edit), with its keys read the way the plug-ins
// read them. Every number goes through the classic locale.
class ParamEntry {
public:
    explicit ParamEntry(boost::property_tree::ptree entry);

    // "id" as an integer; -1 when it is missing or not an integer.
    std::int32_t id() const;
    bool contains(const char* key) const { return entry_.get_child_optional(key).has_value(); }
    // The text of a key; "" when it is missing.
    std::string text(const char* key) const;
    // A key read as T (a number or a boolean); none when it is missing or
    // does not read as T.
    template <typename T>
    std::optional<T> value(const char* key) const
    {
        const boost::optional<std::string> found = entry_.get_optional<std::string>(key);
        return found ? Orvel::VRPC::classicNumber<T>(*found) : std::nullopt;
    }
    template <typename T>
    T value(const char* key, T fallback) const
    {
        return value<T>(key).value_or(fallback);
    }
    // A boolean key such as "hidden": true only when present and true.
    bool flag(const char* key) const { return value<bool>(key, false); }

private:
    boost::property_tree::ptree entry_;
};

// The children of the root of a parameter tree's INFO text, in their order;
// none for text that does not read as a tree.
std::vector<ParamEntry> readParamEntries(const std::string& text);

}  // namespace Pentimor::Plugins
