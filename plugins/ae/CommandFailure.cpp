/*
 * Reports a command that failed. The text is logged as an error alert or as a plain log line.
 * "Exception caught: " and the text are written into out_data's return_msg, and the flag that
 * makes the host show that message is set. The result is always PF_Interrupt_CANCEL.
 */
#include "plugins/ae/CommandFailure.h"

#include "plugins/ae/HostText.h"
#include "plugins/ae/ProductIdentity.h"

#include "VRPC/ThunkLog.h"

#include <string>

namespace Pentimor::AE {
namespace {

constexpr std::string_view kPrefix = "Exception caught: ";

void writeReturnMessage(PF_OutData* out_data, std::string_view text)
{
    char* field = out_data->return_msg;
    // The prefix is copied into at most all but the last byte of the field, and the text gets the
    // space that remains after the prefix.
    const std::size_t prefixSize = kPrefix.copy(field, sizeof out_data->return_msg - 1);
    copyToField(field + prefixSize, sizeof out_data->return_msg - prefixSize, text);
    out_data->out_flags |= PF_OutFlag_DISPLAY_ERROR_MESSAGE;
}

void logFailure(std::string_view text, bool alert)
{
    const std::string message(text);
    if (alert)
        Orvel::VRPC::thunkLogError("%s Exception caught: %s", kEffectName, message.c_str());
    else
        Orvel::VRPC::thunkLog("%s Exception caught: %s\n", kEffectName, message.c_str());
}

}  // namespace

PF_Err reportCommandFailure(PF_OutData* out_data, std::string_view text, bool alert) noexcept
{
    // The function is noexcept, so a failure while logging is swallowed; the return message is
    // still written.
    try {
        logFailure(text, alert);
    } catch (...) {
        // The host still learns of the failure below.
    }
    if (out_data)
        writeReturnMessage(out_data, text);
    return PF_Interrupt_CANCEL;
}

}  // namespace Pentimor::AE
