/*
 * Builds an M2S_ParamChanged payload by copying the header's raw bytes first and the values text
 * right after them, with no terminating zero.
 */
#include "plugins/common/ParamChangedRequest.h"

#include <cstring>

namespace Pentimor::Plugins {

std::vector<char> paramChangedPayload(const Orvel::VRPC::ParamChangedHeader& header, const std::string& valuesText)
{
    std::vector<char> payload(sizeof header + valuesText.size());
    std::memcpy(payload.data(), &header, sizeof header);
    std::memcpy(payload.data() + sizeof header, valuesText.data(), valuesText.size());
    return payload;
}

}  // namespace Pentimor::Plugins
