#pragma once

#include <string>

namespace Orvel::VRPC {

// The base name of this process's channel files: the folder from the first of
// ORVEL_RPC_DIR, TMPDIR, TMP, TEMP that is set (else "/tmp/"), one separator
// and a unique "orvel-XXXXXX" name that mkstemp reserves by creating an empty
// file. Computed by the first call; every later call returns the same text,
// reserving it again when a Master broker's end has removed its file, unless
// another process has taken the name meanwhile: then a new name is made.
// Throws std::runtime_error when no unique name can be made; a folder that
// does not exist is not made but refused, as "ORVEL_RPC_DIR names <folder>,
// which does not exist" (with the variable that named it).
std::string sharedName();

}  // namespace Orvel::VRPC
