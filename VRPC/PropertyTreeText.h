#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

// Conversion between a property tree and its INFO text, the form in which
// every parameter tree crosses VRPC.
namespace Orvel::VRPC {

// The INFO text of the tree (4-space indent); "" after a tree error, which is
// logged.
std::string serialize(const boost::property_tree::ptree& tree);

// The tree read from INFO text; an empty tree after a syntax error (logged).
// Text from the peer is data only: "#include" and other '#' directives are
// refused as a syntax error.
boost::property_tree::ptree deserialize(const std::string& text);

}  // namespace Orvel::VRPC
