#include "AeHost.h"

#include "ParamList.h"

#include "tools/host-support/ChoiceNames.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

std::int32_t fourCharCode(const std::string& text)
{
    std::uint32_t code = 0;
    for (const char c : text)
        code = code << 8 | static_cast<std::uint8_t>(c);
    return static_cast<std::int32_t>(code);
}

std::string printable(const char* text)
{
    std::string line(text);
    std::replace(line.begin(), line.end(), '\r', ' ');
    return line;
}

}  // namespace

AeHost::AeHost(AeHostOptions options, std::ostream& out, std::ostream& errors)
    : options_(std::move(options)), out_(out), errors_(errors)
{
    for (const std::string& name : options_.refusedSuites)
        suites_.refuse(name);
    suites_.onParamUiUpdate(
        [this](std::int32_t index, const PF_ParamDef& def) { parameters_.setUiFlags(index, def.ui_flags); });
}

AeHost::~AeHost() = default;

void AeHost::load()
{
    auto module = std::make_unique<LoadedBundle>(options_.bundle);
    entry_ = reinterpret_cast<PF_EntryPointFunc>(module->symbol("EntryPointFunc"));
    module_ = std::move(module);
}

void AeHost::unload()
{
    entry_ = nullptr;
    module_.reset();
}

PF_InData AeHost::inData(const PF_LayerDef& layer, std::int32_t numParams)
{
    PF_InData in{};
    in.appl_id = fourCharCode(options_.applId);
    in.version_major = static_cast<std::int16_t>(options_.specMajor);
    in.version_minor = static_cast<std::int16_t>(options_.specMinor);
    in.pica_basicP = suites_.basicSuite();
    in.effect_ref = reinterpret_cast<PF_ProgPtr>(this);
    in.num_params = numParams;
    in.width = layer.width;
    in.height = layer.height;
    in.downsample_x = PF_RationalScale{1, static_cast<std::uint32_t>(options_.downsample)};
    in.downsample_y = in.downsample_x;
    in.current_time = frameIndex_;
    in.time_step = 1;
    in.global_data = globalData_;
    in.add_param = &addParam;
    in.utils = &utils_;
    return in;
}

PF_Err AeHost::addParam(PF_ProgPtr effect, std::int32_t, const PF_ParamDef* def)
{
    AeHost& host = *reinterpret_cast<AeHost*>(effect);
    if (const std::optional<std::int32_t> nested = std::exchange(host.nestedCommand_, std::nullopt))
        host.command(*nested);
    return host.parameters_.add(*def);
}

PF_Err AeHost::pixelData(PF_EffectWorld* world, void*, PF_Pixel8** pixels)
{
    *pixels = static_cast<PF_Pixel8*>(world->data);
    return PF_Err_NONE;
}

PF_Err AeHost::call(std::int32_t cmd, PF_InData& in, PF_OutData& out, PF_ParamDef** params, PF_LayerDef* output,
                    void* extra)
{
    if (!entry_)
        throw std::logic_error("no plug-in loaded");
    const PF_Err error = entry_(cmd, &in, &out, params, output, extra);
    if (cmd == PF_Cmd_GLOBAL_SETDOWN)
        globalData_ = nullptr;  // the plug-in disposed of it
    else if (!globalData_ && out.global_data)
        globalData_ = out.global_data;
    if (error != PF_Err_NONE)
        errors_ << "ae-host: " << commandName(cmd) << " (cmd " << cmd << ") failed with error " << error << ": "
                << printable(out.return_msg) << "\n";
    return error;
}

PF_Err AeHost::command(std::int32_t cmd, void* extra)
{
    const PF_LayerDef noLayer{};
    HostParameters::CommandParams params = parameters_.commandParams(noLayer);
    PF_InData in = inData(noLayer, params.count());
    PF_OutData out{};
    const PF_Err error = call(cmd, in, out, params.params(), nullptr, extra);
    if (cmd == PF_Cmd_USER_CHANGED_PARAM)
        lastChanged_ = parameters_.takeChangedValues(params);
    if (suites_.heldSuites() != 0 || suites_.lockBalance() != 0)
        ++unbalancedCommands_;
    lastOut_ = out;
    return error;
}

PF_Err AeHost::renderOnce(const FrameImage& input, FrameImage& painted)
{
    const std::int64_t rowSize = std::int64_t(input.width) * 4;
    const std::int64_t inputRowBytes = rowSize + options_.rowPadding;
    std::vector<std::uint8_t> inputPixels(static_cast<std::size_t>(inputRowBytes * input.height), 0xEE);
    for (int row = 0; row < input.height; ++row)
        std::memcpy(inputPixels.data() + row * inputRowBytes, input.pixels.data() + row * rowSize,
                    static_cast<std::size_t>(rowSize));
    PF_LayerDef inputLayer{options_.deep ? PF_WorldFlag_DEEP : 0, static_cast<std::int32_t>(inputRowBytes),
                           input.width, input.height, inputPixels.data()};

    const int width = std::max(0, input.width - options_.outputShrink);
    const int height = std::max(0, input.height - options_.outputShrink);
    const std::int64_t outputRowBytes = std::int64_t(width) * 4 + options_.rowPadding;
    std::vector<std::uint8_t> outputPixels(static_cast<std::size_t>(outputRowBytes * height), 0);
    PF_LayerDef outputLayer{0, static_cast<std::int32_t>(outputRowBytes), width, height, outputPixels.data()};

    const PF_Err error = renderLayers(inputLayer, outputLayer);
    if (error != PF_Err_NONE)
        return error;
    painted.width = width;
    painted.height = height;
    painted.pixels.resize(static_cast<std::size_t>(std::int64_t(width) * height * 4));
    for (int row = 0; row < height; ++row)
        std::memcpy(painted.pixels.data() + std::int64_t(row) * width * 4,
                    outputPixels.data() + row * outputRowBytes, static_cast<std::size_t>(width) * 4);
    return PF_Err_NONE;
}

PF_Err AeHost::renderLayers(PF_LayerDef& input, PF_LayerDef& output)
{
    HostParameters::CommandParams params = parameters_.commandParams(input);
    PF_InData in = inData(input, params.count());
    PF_OutData out{};
    return call(PF_Cmd_RENDER, in, out, params.params(), &output, nullptr);
}

PF_Err AeHost::render(const FrameImage& input, FrameImage& painted)
{
    PF_Err error = command(PF_Cmd_FRAME_SETUP);
    if (error == PF_Err_NONE && options_.threads == 1)
        error = renderOnce(input, painted);
    else if (error == PF_Err_NONE) {
        std::vector<FrameImage> frames(static_cast<std::size_t>(options_.threads));
        std::vector<PF_Err> errors(frames.size(), PF_Err_NONE);
        std::vector<std::thread> threads;
        for (std::size_t index = 0; index < frames.size(); ++index)
            threads.emplace_back([&, index] { errors[index] = renderOnce(input, frames[index]); });
        for (std::thread& thread : threads)
            thread.join();
        const auto failed = std::find_if(errors.begin(), errors.end(), [](PF_Err e) { return e != PF_Err_NONE; });
        error = failed == errors.end() ? PF_Err_NONE : *failed;
        for (const FrameImage& frame : frames)
            if (error == PF_Err_NONE && frame.pixels != frames.front().pixels) {
                errors_ << "ae-host: the host threads rendering at once painted different frames\n";
                error = PF_Err_INTERNAL_STRUCT_DAMAGED;
            }
        if (error == PF_Err_NONE)
            painted = std::move(frames.front());
    }
    const PF_Err setdown = command(PF_Cmd_FRAME_SETDOWN);
    ++frameIndex_;
    return error != PF_Err_NONE ? error : setdown;
}

PF_Err AeHost::choosePreset(const std::string& name)
{
    const std::optional<HostParameters::PopupChoice> choice = parameters_.presetChoice(name);
    if (!choice)
        throw std::invalid_argument(unknownChoiceMessage("preset", name, parameters_.presetItems())
                                    + " (see --list-presets)");
    parameters_.setPopupValue(choice->index, choice->choice);
    PF_UserChangedParamExtra changed{choice->index};
    const PF_Err error = command(PF_Cmd_USER_CHANGED_PARAM, &changed);
    return error != PF_Err_NONE ? error : command(PF_Cmd_UPDATE_PARAMS_UI);
}

int AeHost::runListing()
{
    int status = 0;
    if (command(PF_Cmd_GLOBAL_SETUP) == PF_Err_NONE && command(PF_Cmd_PARAMS_SETUP) == PF_Err_NONE) {
        if (options_.listPresets) {
            for (const std::string& name : parameters_.presetItems())
                out_ << name << "\n";
        }
        if (options_.listParams)
            out_ << aeParamListing(parameters_);
    } else {
        status = 1;
    }
    if (command(PF_Cmd_GLOBAL_SETDOWN) != PF_Err_NONE)
        status = 1;
    unload();
    return status;
}

int AeHost::runSession(const std::vector<FrameImage>& pictures, const std::function<bool()>& stopped)
{
    const auto going = [&stopped] { return !stopped || !stopped(); };
    int status = 0;
    const auto succeeded = [&status](PF_Err error) {
        if (error != PF_Err_NONE)
            status = 1;
        return error == PF_Err_NONE;
    };
    bool ready = succeeded(command(PF_Cmd_GLOBAL_SETUP)) && succeeded(command(PF_Cmd_PARAMS_SETUP));
    if (ready) {
        succeeded(command(PF_Cmd_SEQUENCE_SETUP));
        succeeded(command(PF_Cmd_UPDATE_PARAMS_UI));
    }
    if (ready && going() && !options_.preset.empty()) {
        try {
            ready = succeeded(choosePreset(options_.preset));
        } catch (const std::invalid_argument& error) {
            errors_ << "ae-host: " << error.what() << "\n";
            status = 2;
            ready = false;
        }
    }
    for (std::size_t index = 0; ready && going() && index < pictures.size(); ++index) {
        FrameImage painted;
        if (!succeeded(render(pictures[index], painted)))
            continue;
        try {
            writeFrameImage(painted, options_.pictures[index].second);
        } catch (const std::exception& error) {
            errors_ << "ae-host: " << error.what() << "\n";
            status = 1;
        }
    }
    if (going() && succeeded(command(PF_Cmd_ABOUT)))
        out_ << "About: " << printable(lastOut_.return_msg) << "\n";
    if (going() && options_.dialog)
        succeeded(command(PF_Cmd_DO_DIALOG));
    succeeded(command(PF_Cmd_SEQUENCE_SETDOWN));
    succeeded(command(PF_Cmd_GLOBAL_SETDOWN));
    unload();
    return status;
}
