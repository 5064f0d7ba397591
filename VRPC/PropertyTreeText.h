#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

// Conversion between a property tree and its INFO text, the form in which
// every parameter tree crosses VRPC.
namespace Orvel::VRPC {

// The deepest nesting, in levels below the root, that either direction
// accepts; the trees this system exchanges are two levels deep.
constexpr int kMaxTreeDepth = 64;

// The INFO text of the tree (4-space indent); "" after a tree error, which is
// logged. A tree deeper than kMaxTreeDepth is such an error.
std::string serialize(const boost::property_tree::ptree& tree);

// The tree read from INFO text; an empty tree after a syntax error (logged).
// Text from the peer is data only: "#include" and other '#' directives are
// refused as a syntax error, and so is a text nested deeper than
// kMaxTreeDepth.
boost::property_tree::ptree deserialize(const std::string& text);

}  // namespace Orvel::VRPC
