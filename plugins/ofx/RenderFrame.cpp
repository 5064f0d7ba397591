/*
 * Renders one frame by sending it to the render application. renderFrame reads the time and render
 * window, fetches the output and source images and checks their formats and the window;
 * paintWindow then collects the parameter values, converts the source window to A, R, G, B rows
 * inside the request, sends it, and writes the painted rows back into the output. Each refusal
 * along the way returns kOfxStatFailed, while an empty window succeeds without contacting the
 * application.
 */
#include "plugins/ofx/Actions.h"

#include "plugins/ofx/Connection.h"
#include "plugins/ofx/EffectAccess.h"
#include "plugins/ofx/FailureMessage.h"
#include "plugins/ofx/HostImageReader.h"
#include "plugins/ofx/ParamValues.h"
#include "plugins/ofx/PixelConversion.h"
#include "plugins/ofx/RenderScale.h"

#include "plugins/common/MasterConnection.h"
#include "plugins/common/RenderReplyReader.h"
#include "plugins/common/RenderRequestWriter.h"

#include "hostapi/ofx/OfxNames.h"

#include "VRPC/ChannelLayout.h"
#include "VRPC/ThunkLog.h"

#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Pentimor::OFX {

namespace VRPC = Orvel::VRPC;

namespace {

constexpr std::int64_t kArgbBytes = 4;

// The render time as the request's integer frame: truncated, saturated to
// int32, NaN as 0.
std::int32_t frameOfTime(double time)
{
    // NaN is tested first because every comparison with it is false and converting it is
    // undefined; e.g. 12.9 gives 12, −3.5 gives −3 and 1e10 gives INT32_MAX.
    if (std::isnan(time))
        return 0;
    if (time <= double(INT32_MIN))
        return INT32_MIN;
    if (time >= double(INT32_MAX))
        return INT32_MAX;
    return static_cast<std::int32_t>(time);
}

VRPC::RenderRequestHeader requestHeader(std::int32_t width, std::int32_t height, double time,
                                        const OfxPointD& scale)
{
    const SampleFraction x = sampleFractionOfScale(scale.x);
    const SampleFraction y = sampleFractionOfScale(scale.y);
    VRPC::RenderRequestHeader header {};
    header.width = width;
    header.height = height;
    header.sampleXNumerator = x.numerator;
    header.sampleXDenominator = x.denominator;
    header.sampleYNumerator = y.numerator;
    header.sampleYDenominator = y.denominator;
    header.time = frameOfTime(time);
    // Every request carries a time step of 1 and 8-bit channels; paramCount stays 0 while the
    // parameter values go in as the text handed to RenderRequestWriter.
    header.timeStep = 1;
    header.paramCount = 0;
    header.bytesPerChannel = 1;
    return header;
}

// The render scale of the action's arguments; full scale when the host gives none.
OfxPointD renderScale(const PropertySet& args)
{
    return {args.getDouble(kOfxImageEffectPropRenderScale, 0).value_or(1.0),
            args.getDouble(kOfxImageEffectPropRenderScale, 1).value_or(1.0)};
}

// The source and output images of a frame: depth and components of both, then
// their layouts. None when the host gives a value outside the lists.
struct FrameImages {
    HostImage source;
    HostImage output;
};

std::optional<FrameImages> readFrameImages(const FetchedImage& source, const FetchedImage& output)
{
    std::optional<HostImage> sourceImage = readImageFormat(source.properties());
    if (!sourceImage)
        return std::nullopt;
    std::optional<HostImage> outputImage = readImageFormat(output.properties());
    if (!outputImage)
        return std::nullopt;
    // Layouts are read only after both formats passed, so an unsupported depth or component count
    // fails before any layout is read.
    if (!readImageLayout(source.properties(), *sourceImage) || !readImageLayout(output.properties(), *outputImage))
        return std::nullopt;
    return FrameImages {*sourceImage, *outputImage};
}

// The window fits the images: not inverted, inside the output's bounds (the
// source may cover only part of it), and both images addressable.
bool windowFits(const OfxRectI& window, const FrameImages& images)
{
    return !isInverted(window) && liesInside(window, images.output.bounds) && isAddressable(images.source)
        && isAddressable(images.output);
}

OfxStatus paintWindow(OfxImageEffectHandle effect, const HostSuites& suites, double time, const OfxPointD& scale,
                      const OfxRectI& window, const FrameImages& images)
{
    const std::optional<std::string> text = collectParamValues(suites, effect, time);
    if (!text)
        return kOfxStatFailed;
    const std::int64_t width = rectWidth(window);
    const std::int64_t height = rectHeight(window);
    const std::int64_t headerSize = sizeof(VRPC::RenderRequestHeader);
    const std::int64_t textSize = static_cast<std::int64_t>(text->size());
    // Frames and texts are far below 2^62 bytes, so the sum cannot overflow.
    const std::int64_t total = headerSize + textSize + width * height * kArgbBytes;
    VRPC::thunkLogDebug("data.size = %lld + %lld + %lld * %lld * %lld = %lld\n",
                        static_cast<long long>(headerSize), static_cast<long long>(textSize),
                        static_cast<long long>(width), static_cast<long long>(height),
                        static_cast<long long>(kArgbBytes), static_cast<long long>(total));
    // Checked before the request is built; e.g. a 1920 × 1080 window needs 8,294,400 pixel bytes
    // plus header and text, and a total above kLargestPayload throws instead of returning a
    // status.
    if (total > static_cast<std::int64_t>(VRPC::kLargestPayload))
        throw std::runtime_error("send_message_sync -- too big data");

    Plugins::RenderRequestWriter request(
        requestHeader(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), time, scale), *text);
    // The source window is converted straight into the request's own row area, so no separate
    // frame buffer is kept.
    if (!hostImageToArgb(images.source, window, request.rows().base))
        return kOfxStatFailed;
    // The same give-up test is checked here and handed to connectionReady and sendRequest, so a
    // host abort can also end a wait for the application.
    const VRPC::BrokerBase::GiveUp aborted = [&suites, effect] { return suites.abortRequested(effect); };
    // A frame the host gave up starts no new render application.
    if (aborted())
        return kOfxStatFailed;
    VRPC::Message reply;
    try {
        if (!connectionReady("renderFrame", aborted))
            return kOfxStatFailed;
        reply = sendRequest(VRPC::M2S_Render, request.payload().data(), request.payload().size(), aborted);
    } catch (const Plugins::RequestCancelled&) {
        // The host gave the frame up; that is no failure to report.
        return kOfxStatFailed;
    }
    // The reply is read against the requested width, height and 4 bytes per pixel; a reply that
    // did not paint has its failure text reported to the host before the frame fails.
    const Plugins::RenderReplyReader answer(reply, static_cast<std::int32_t>(width),
                                            static_cast<std::int32_t>(height), kArgbBytes);
    if (!answer.painted()) {
        reportFailure(effect, answer.failureText());
        return kOfxStatFailed;
    }
    // The painted rows go back into exactly the window that windowFits already placed inside the
    // output's bounds.
    return argbToHostImage(answer.rows().base, images.output, window) ? kOfxStatOK : kOfxStatFailed;
}

}  // namespace

OfxStatus renderFrame(OfxImageEffectHandle effect, OfxPropertySetHandle inArgs)
{
    const HostSuites suites = hostSuites();
    const PropertySet args = suites.properties(inArgs);
    const std::optional<double> time = args.getDouble(kOfxPropTime);
    // Four ints x1, y1, x2, y2, or none when the host refuses any of them.
    const std::optional<std::vector<int>> window = args.getInts(kOfxImageEffectPropRenderWindow, 4);
    if (!time || !window)
        return kOfxStatFailed;
    const OfxRectI renderWindow {(*window)[0], (*window)[1], (*window)[2], (*window)[3]};

    const FetchedImage output(suites, effect, kOfxImageEffectOutputClipName, *time);
    const FetchedImage source(suites, effect, kOfxImageEffectSimpleSourceClipName, *time);
    // Both images must be fetched; the output is asked for before the source.
    if (!output.fetched() || !source.fetched())
        return kOfxStatFailed;
    const std::optional<FrameImages> images = readFrameImages(source, output);
    if (!images || !windowFits(renderWindow, *images))
        return kOfxStatFailed;
    // The empty-window test comes after the image and fit checks, so bad images still fail even
    // when nothing would be painted.
    if (isEmpty(renderWindow))
        return kOfxStatOK;
    return paintWindow(effect, suites, *time, renderScale(args), renderWindow, *images);
}

}  // namespace Pentimor::OFX
