/*
 * Renders one frame by sending the host's 8-bit input rows, with the current parameter values, to
 * the render application and copying the painted rows it answers into the output layer. CmdRender
 * runs a fixed order: abort check, deep and empty-frame checks, id table, pixel addresses, layer
 * checks, request, then copy back. Problems are thrown as HostError or std::runtime_error rather
 * than returned.
 */
#include "plugins/ae/Commands.h"

#include "plugins/ae/Connection.h"
#include "plugins/ae/HostError.h"
#include "plugins/ae/ParamTableStore.h"
#include "plugins/ae/RenderLayers.h"
#include "plugins/ae/RenderPacking.h"

#include "VRPC/Message.h"
#include "VRPC/ThunkLog.h"

#include <stdexcept>

namespace Pentimor::AE {
namespace {

namespace VRPC = Orvel::VRPC;

std::uint8_t* pixelBase(const CommandContext& context, PF_LayerDef* layer)
{
    // A missing callback is a host error. A failing lookup for one layer only yields null, which
    // layerProblem then reports.
    PF_UtilCallbacks* utils = context.in_data->utils;
    if (!utils || !utils->get_pixel_data8)
        throw HostError {PF_Err_BAD_CALLBACK_PARAM};
    PF_Pixel8* pixels = nullptr;
    if (!layer || utils->get_pixel_data8(layer, nullptr, &pixels) != PF_Err_NONE)
        return nullptr;
    return reinterpret_cast<std::uint8_t*>(pixels);
}

VRPC::RenderRequestHeader requestHeader(const PF_InData& in, const PF_LayerDef& input)
{
    VRPC::RenderRequestHeader header {};
    header.width = input.width;
    header.height = input.height;
    header.sampleXNumerator = in.downsample_x.num;
    header.sampleXDenominator = in.downsample_x.den;
    header.sampleYNumerator = in.downsample_y.num;
    header.sampleYDenominator = in.downsample_y.den;
    header.time = in.current_time;
    header.timeStep = in.time_step;
    // The count is narrowed to 8 bits for the header field.
    header.paramCount = static_cast<std::uint8_t>(in.num_params);
    // One byte per channel, matching the refusal of deep layers in CmdRender.
    header.bytesPerChannel = 1;
    return header;
}

}  // namespace

PF_Err CmdRender(CommandContext& context)
{
    // A frame the host has given up already is neither packed nor sent.
    throwIfAborted(context);
    const PF_InData& in = *context.in_data;
    // Host parameter 0 is the input layer; a null array or entry leaves input null for
    // layerProblem to reject.
    PF_LayerDef* input = context.params && context.params[0] ? &context.params[0]->u.ld : nullptr;
    // The render application paints 8-bit rows only; nothing is sent for a deep layer.
    if (input && isDeep(*input))
        throw std::runtime_error("16-bit layers are not supported: render the composition in 8 bits per channel");
    // A frame without pixels is painted as it is: empty. A missing world is
    // still refused below.
    if (input && context.output && (input->width == 0 || input->height == 0))
        return PF_Err_NONE;
    // Fills the id table when it is empty, so the values text below carries ids even if setup
    // never ran in this process.
    ensureParamIds(context);
    const RenderLayers layers {input, context.output, pixelBase(context, input),
                               pixelBase(context, context.output)};
    const std::string problem = layerProblem(layers);
    if (!problem.empty()) {
        VRPC::thunkLog("CmdRender(): %s, nothing rendered\n", problem.c_str());
        throw std::runtime_error("the host's layers cannot be rendered: " + problem);
    }
    VRPC::thunkLogDebug("CmdRender(): %dx%d (%d), sample (%d/%d,%d/%d), p_count = %d, time %d/%d\n", input->width,
                        input->height, 1, in.downsample_x.num, static_cast<int>(in.downsample_x.den),
                        in.downsample_y.num, static_cast<int>(in.downsample_y.den),
                        paramTableStore().snapshot().hostParamCount, in.current_time, in.time_step);

    const std::string text = writeParamValues(context);
    VRPC::Message reply;
    {
        const Pentimor::Plugins::RenderRequestWriter frame = renderRequest(
            requestHeader(in, *input), text,
            Pentimor::Plugins::ConstRows {layers.inputBase, input->width, input->height, input->rowbytes});
        VRPC::thunkLogDebug("data.size = %d + %d + %d * %d * %d = %lld\n", 40, static_cast<int>(text.size()),
                            input->width, input->height, static_cast<int>(kBytesPerPixel),
                            static_cast<long long>(frame.payload().size()));
        reply = request(context, VRPC::M2S_Render, frame.payload().data(), frame.payload().size());
    }
    // Copies the input's width and height using the output's row stride; layerProblem has already
    // ensured the output is at least that large.
    return copyRenderedRows(
        reply, Pentimor::Plugins::Rows {layers.outputBase, input->width, input->height, context.output->rowbytes});
}

}  // namespace Pentimor::AE
