#pragma once

#include <string>

namespace Orvel::VRPC {

// The base name of this process's channel files: the folder from the first of
// ORVEL_RPC_DIR, TMPDIR, TMP, TEMP that is set (else "/tmp/"), one separator
// and a unique "orvel-XXXXXX" name that mkstemp reserves by creating an empty
// file. Computed by the first call; every later call returns the same text,
// reserving it again when a Master broker's end has removed its file, unless
// another process has taken the name meanwhile: then a new name is made.
// Throws std::runtime_error when no unique name can be made, naming the
// variable and the folder and what is wrong with it: "ORVEL_RPC_DIR names
// <folder>, which does not exist" (a missing folder is not made), "…, which
// is not a folder", "…, a folder in which no files can be made: <reason>",
// "ORVEL_RPC_DIR names a folder whose name is longer than the 1010 bytes a
// channel-file folder may have: <folder>".
std::string sharedName();

}  // namespace Orvel::VRPC
