#pragma once

namespace Orvel {

// Answers the informational options "--version", "--locations", "--qt" and
// "--resources" (only the first present acts) and consumes "--console".
// True when an option printed its output and the program is to exit.
bool handleCommandLine(int* argc, char*** argv);

// Moves the first argument after the program name equal to option to the end
// of the vector and lowers the count; false when there is none.
bool takeOption(int* argc, char*** argv, const char* option);

}  // namespace Orvel
