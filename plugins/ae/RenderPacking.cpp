/*
 * Builds the render request payload and reads the painted rows out of the reply. Both work through
 * the shared row writer and reader, at 4 bytes per pixel.
 */
#include "plugins/ae/RenderPacking.h"

#include "plugins/ae/RenderLayers.h"

#include "plugins/common/RenderReplyReader.h"

#include "VRPC/ThunkLog.h"

#include "hostapi/ae/Effect.h"

#include <optional>
#include <stdexcept>

namespace Pentimor::AE {

Pentimor::Plugins::RenderRequestWriter renderRequest(const Orvel::VRPC::RenderRequestHeader& header,
                                                     const std::string& text,
                                                     const Pentimor::Plugins::ConstRows& rows)
{
    std::optional<Pentimor::Plugins::RenderRequestWriter> writer;
    try {
        // A std::runtime_error from construction, raised when the payload is too big, is logged
        // and replaced by the fixed sender text. Other exception types pass through unchanged.
        writer.emplace(header, text);
    } catch (const std::runtime_error& error) {
        Orvel::VRPC::thunkLog("CmdRender(): %s\n", error.what());
        throw std::runtime_error("send_message_sync -- too big data");
    }
    // Rows are copied only once the header and text have been placed.
    writer->copyRowsFrom(rows);
    return std::move(*writer);
}

std::int32_t copyRenderedRows(const Orvel::VRPC::Message& reply, const Pentimor::Plugins::Rows& output)
{
    // The reader checks the reply against the expected width, height and 4 bytes per pixel.
    const Pentimor::Plugins::RenderReplyReader answer(reply, output.width, output.height, kBytesPerPixel);
    if (!answer.copyRowsTo(output))
        throw std::runtime_error(answer.failureText());
    return PF_Err_NONE;
}

}  // namespace Pentimor::AE
