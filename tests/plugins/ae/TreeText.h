#pragma once

#include "plugins/common/DescriptionReader.h"

#include "VRPC/PropertyTreeText.h"

#include <string>
#include <vector>

namespace Pentimor::Test {

// One parameter entry written as INFO text, e.g. entry("type slider\nid 3").
inline Pentimor::Plugins::ParamEntry entry(const std::string& text)
{
    return Pentimor::Plugins::ParamEntry(Orvel::VRPC::deserialize(text));
}

}  // namespace Pentimor::Test
