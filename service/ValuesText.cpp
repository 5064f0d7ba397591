/*
 * Refuses a peer's values text longer than kMaxValuesTextLength, with a log line, before any
 * parsing; any other text is copied into a string for the VRPC deserializer.
 */
#include "service/ValuesText.h"

#include "VRPC/PropertyTreeText.h"
#include "VRPC/ThunkLog.h"

#include <string>

namespace Pentimor {

std::optional<boost::property_tree::ptree> readValuesText(std::string_view text, const char* reader)
{
    if (text.size() > kMaxValuesTextLength) {
        Orvel::VRPC::thunkLog("%s -- values text of %zu bytes is too long, not read\n", reader, text.size());
        return std::nullopt;
    }
    return Orvel::VRPC::deserialize(std::string(text));
}

}  // namespace Pentimor
