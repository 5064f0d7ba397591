#pragma once

#include <cstdint>

namespace Orvel::VRPC {

// A message id's name for log lines, printed with "%.*s" (length, text).
struct MessageName {
    int length;
    const char* text;
};

// The name of a message id; an id outside the table has an empty name.
MessageName messageName(std::int32_t type);

}  // namespace Orvel::VRPC
