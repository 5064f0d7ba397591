#pragma once

#include "VRPC/ClassicNumberText.h"

#include <boost/property_tree/ptree.hpp>

#include <optional>

namespace Pentimor::AE {

// A key of a parameter entry read as T in the classic locale; none when the
// key is absent or its text is no T.
template <typename T>
std::optional<T> treeValue(const boost::property_tree::ptree& entry, const char* key)
{
    const boost::optional<T> value = entry.get_optional<T>(key, Orvel::VRPC::classicTranslator<T>());
    return value ? std::optional<T>(*value) : std::nullopt;
}

template <typename T>
T treeValue(const boost::property_tree::ptree& entry, const char* key, T fallback)
{
    return treeValue<T>(entry, key).value_or(fallback);
}

}  // namespace Pentimor::AE
