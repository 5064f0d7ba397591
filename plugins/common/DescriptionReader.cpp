/*
 * Wraps each child of a deserialized parameter tree in a ParamEntry, whose keys read through the
 * classic locale with fallbacks for missing ones.
 */
#include "plugins/common/DescriptionReader.h"

#include "VRPC/PropertyTreeText.h"

namespace Pentimor::Plugins {

ParamEntry::ParamEntry(boost::property_tree::ptree entry)
    : entry_(std::move(entry))
{
}

std::int32_t ParamEntry::id() const
{
    return value<std::int32_t>("id", -1);
}

std::string ParamEntry::text(const char* key) const
{
    return entry_.get<std::string>(key, "");
}

std::vector<ParamEntry> readParamEntries(const std::string& text)
{
    std::vector<ParamEntry> entries;
    // Each child's key is dropped; only its subtree is moved into the entry, in the tree's order.
    for (auto& child : Orvel::VRPC::deserialize(text))
        entries.emplace_back(std::move(child.second));
    return entries;
}

}  // namespace Pentimor::Plugins
