/*
 * Renders frames for an effect instance. render records the layer's full size, resamples the
 * source when downsampling changes the size, and brackets the work between FRAME_SETUP and
 * FRAME_SETDOWN. renderOnce copies the frame into a padded input layer, builds a writable output
 * layer shrunk by --output-shrink, sends RENDER through renderLayers and copies the result back
 * without padding. renderOnThreads runs renderOnce on several threads at once against the same
 * instance and requires every thread to paint identical pixels.
 */
#include "AeHost.h"

#include "HostRecords.h"

#include <algorithm>
#include <cstring>
#include <thread>

using namespace Pentimor::HostSupport;

namespace Pentimor::AeTestHost {

PF_Err AeHost::renderLayers(PF_LayerDef& input, PF_LayerDef& output)
{
    return renderLayers(instance(), input, output);
}

PF_Err AeHost::renderLayers(EffectInstance& instance, PF_LayerDef& input, PF_LayerDef& output)
{
    // The parameter array is built for this input layer, and in_data is sized to its count with
    // the input's extent hint. out_data starts zeroed and is dropped after RENDER.
    HostParameters::CommandParams params = instance.parameters().commandParams(input);
    PF_InData in = inData(instance, params.count(), input.extent_hint);
    PF_OutData out {};
    return call(PF_Cmd_RENDER, CommandRecords {&in, &out, params.params(), &output, nullptr});
}

PF_Err AeHost::renderOnce(EffectInstance& instance, const FrameImage& layerFrame, FrameImage& painted)
{
    // Source frames are packed at 4 bytes per pixel with no gaps. The host layer adds rowPadding
    // after each row, so width 10 with padding 8 copies 40-byte rows into 48-byte strides.
    const std::int64_t rowSize = std::int64_t(layerFrame.width) * 4;
    const std::int64_t inputRowBytes = rowSize + options_.rowPadding;
    // Only the first rowSize bytes of each row are copied over the 0xEE fill, so the padding keeps
    // that fill value.
    std::vector<std::uint8_t> inputPixels(static_cast<std::size_t>(inputRowBytes * layerFrame.height), 0xEE);
    for (int row = 0; row < layerFrame.height; ++row)
        std::memcpy(inputPixels.data() + row * inputRowBytes, layerFrame.pixels.data() + row * rowSize,
                    static_cast<std::size_t>(rowSize));
    PF_LayerDef inputLayer = hostLayer(layerFrame.width, layerFrame.height, inputRowBytes, inputPixels.data(),
                                       options_.deep ? PF_WorldFlag_DEEP : 0);

    // Clamped at zero so a large shrink gives an empty layer instead of a negative size; for
    // example, 100x60 with shrink 70 gives 30x0.
    const int width = std::max(0, layerFrame.width - options_.outputShrink);
    const int height = std::max(0, layerFrame.height - options_.outputShrink);
    // The output uses the same row padding as the input but starts all zero.
    const std::int64_t outputRowBytes = std::int64_t(width) * 4 + options_.rowPadding;
    std::vector<std::uint8_t> outputPixels(static_cast<std::size_t>(outputRowBytes * height), 0);
    PF_LayerDef outputLayer = hostLayer(width, height, outputRowBytes, outputPixels.data(),
                                        PF_WorldFlag_WRITEABLE);

    // When RENDER fails, painted is left untouched.
    const PF_Err error = renderLayers(instance, inputLayer, outputLayer);
    if (error != PF_Err_NONE)
        return error;
    painted.width = width;
    painted.height = height;
    // The padding is dropped on the way back, so painted is packed at the shrunken size.
    painted.pixels.resize(static_cast<std::size_t>(std::int64_t(width) * height * 4));
    for (int row = 0; row < height; ++row)
        std::memcpy(painted.pixels.data() + std::int64_t(row) * width * 4,
                    outputPixels.data() + row * outputRowBytes, static_cast<std::size_t>(width) * 4);
    return PF_Err_NONE;
}

PF_Err AeHost::renderOnThreads(EffectInstance& instance, const FrameImage& layerFrame, FrameImage& painted)
{
    // Each thread gets one output frame and one error slot and writes only its own index, so
    // nothing is shared for writing until the joins.
    std::vector<FrameImage> frames(static_cast<std::size_t>(options_.threads));
    std::vector<PF_Err> errors(frames.size(), PF_Err_NONE);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < frames.size(); ++index)
        threads.emplace_back([&, index] { errors[index] = renderOnce(instance, layerFrame, frames[index]); });
    for (std::thread& thread : threads)
        thread.join();
    // The first failing thread in index order decides the returned error.
    const auto failed = std::find_if(errors.begin(), errors.end(), [](PF_Err e) { return e != PF_Err_NONE; });
    if (failed != errors.end())
        return *failed;
    // Every thread rendered the same input, so any pixel difference means the concurrent renders
    // disagreed.
    for (const FrameImage& frame : frames)
        if (frame.pixels != frames.front().pixels) {
            errors_ << "ae-host: the host threads rendering at once painted different frames\n";
            return PF_Err_INTERNAL_STRUCT_DAMAGED;
        }
    painted = std::move(frames.front());
    return PF_Err_NONE;
}

PF_Err AeHost::render(const FrameImage& source, FrameImage& painted)
{
    return render(instance(), source, painted);
}

PF_Err AeHost::render(EffectInstance& instance, const FrameImage& source, FrameImage& painted)
{
    // The layer keeps its full-resolution size; the frame is rendered at the
    // options' resolution.
    instance.sourceWidth = source.width;
    instance.sourceHeight = source.height;
    // renderedSize applies the downsample factor. The frame is resampled only when the result
    // differs from the source size.
    const int width = renderedSize(source.width, options_.downsample);
    const int height = renderedSize(source.height, options_.downsample);
    FrameImage resampled;
    if (width != source.width || height != source.height)
        resampled = resampleFrame(source, width, height);
    // resampled stays empty when no resampling was needed, and the source is then used directly.
    const FrameImage& layerFrame = resampled.pixels.empty() ? source : resampled;

    {
        // Clears the previous frame's failure under the mutex that guards it.
        std::lock_guard<std::mutex> lock(failureMutex_);
        frameFailure_.clear();
    }
    PF_Err error = command(instance, PF_Cmd_FRAME_SETUP);
    if (error == PF_Err_NONE)
        error = options_.threads == 1 ? renderOnce(instance, layerFrame, painted)
                                      : renderOnThreads(instance, layerFrame, painted);
    // FRAME_SETDOWN is sent even after a failed set-up or render, and the frame counter still
    // advances. An earlier error is returned in preference to a set-down error.
    const PF_Err setdown = command(instance, PF_Cmd_FRAME_SETDOWN);
    ++instance.frame;
    return error != PF_Err_NONE ? error : setdown;
}

}  // namespace Pentimor::AeTestHost
