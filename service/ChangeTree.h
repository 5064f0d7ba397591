#pragma once

#include <boost/property_tree/ptree.hpp>

namespace Pentimor {

// Operations on a change tree being built: the answer to a parameter edit,
// one child per touched parameter in the order first touched.

// The first child whose "id" reads as `id`; a new child {"id": id} appended
// under the key "param" when there is none.
boost::property_tree::ptree& findOrAddParam(boost::property_tree::ptree& tree, int id);

// Sets "value" = value, then "force" = true.
void setParamValueForced(boost::property_tree::ptree& tree, int id, int value);

// Sets "hidden" = !enabled, then "disabled" = !enabled, then "supervise" = true.
void setParamEnabled(boost::property_tree::ptree& tree, int id, bool enabled);

// Sets "value" = value (no force).
void setParamValue(boost::property_tree::ptree& tree, int id, long long value);

// False only when Deformation amount (id 23) has a "value" that reads as the
// integer 0; true when it is non-zero, missing or not an integer.
bool deformationEnabled(const boost::property_tree::ptree& values);

}  // namespace Pentimor
