/*
 * Turns a picture frame into a render request, and a render reply back into a picture frame, both
 * with four bytes a pixel and rows packed with no gaps. frameRequest fills a full-resolution,
 * one-byte-a-channel header and copies the rows into the writer. paintedFrame checks the reply
 * first, then copies its rows into a buffer sized for the frame.
 */
#include "tools/render-frame/FrameRequest.h"

#include "plugins/common/RenderReplyReader.h"

#include <stdexcept>

using namespace Pentimor::HostSupport;

namespace Pentimor::RenderFrame {

namespace {

// Bytes a pixel (four 8-bit channels). A row's stride is width times this, so a 100-pixel row
// takes 400 bytes.
constexpr std::size_t kPixelBytes = 4;

}  // namespace

Pentimor::Plugins::RenderRequestWriter frameRequest(const FrameImage& frame, const std::string& valuesText)
{
    Orvel::VRPC::RenderRequestHeader header {};
    header.width = frame.width;
    header.height = frame.height;
    // Sample ratios of 1/1 on both axes: the frame goes at full resolution.
    header.sampleXNumerator = 1;
    header.sampleXDenominator = 1;
    header.sampleYNumerator = 1;
    header.sampleYDenominator = 1;
    header.bytesPerChannel = 1;
    Pentimor::Plugins::RenderRequestWriter request(header, valuesText);
    request.copyRowsFrom({frame.pixels.data(), frame.width, frame.height,
                          static_cast<std::ptrdiff_t>(std::size_t(frame.width) * kPixelBytes)});
    return request;
}

FrameImage paintedFrame(const Orvel::VRPC::Message& reply, int width, int height)
{
    const Pentimor::Plugins::RenderReplyReader answer(reply, width, height, kPixelBytes);
    if (!answer.painted())
        throw std::runtime_error(answer.failureText());
    FrameImage frame;
    frame.width = width;
    frame.height = height;
    // The products are taken in size_t before copying, e.g. 1920 x 1080 gives 8,294,400 bytes for
    // copyRowsTo to fill.
    frame.pixels.resize(std::size_t(width) * std::size_t(height) * kPixelBytes);
    answer.copyRowsTo(
        {frame.pixels.data(), width, height, static_cast<std::ptrdiff_t>(std::size_t(width) * kPixelBytes)});
    return frame;
}

}  // namespace Pentimor::RenderFrame
