#pragma once

#include "VRPC/PropertyTreeText.h"

#include <boost/property_tree/ptree.hpp>

#include <string>

// One parameter entry written as INFO text, e.g. entry("type slider\nid 3").
inline boost::property_tree::ptree entry(const std::string& text)
{
    return Orvel::VRPC::deserialize(text);
}
