#include "tools/render-frame/RenderSession.h"

#include "service/ParamId.h"

#include <stdexcept>

namespace {

constexpr std::int32_t kOpenFxHostCode = 3;

}  // namespace

RenderSession::RenderSession(const RenderMasterOptions& options, StopSignals* stop)
    : master_(options)
    , stopping_(stop ? std::optional<ScopedStopAction>(std::in_place, *stop, [this] { master_.interrupt(); })
                     : std::nullopt)
    , reportedPid_(master_.handshake())
    , values_(Orvel::Plugins::MasterValues::fromDescription(master_.paramsSetup(kOpenFxHostCode)))
{
}

std::optional<int> RenderSession::presetIndex(const std::string& presetName) const
{
    return values_.choiceIndex(Pentimor::ParamPreset, presetName);
}

void RenderSession::selectPreset(const std::string& presetName)
{
    const std::optional<int> index = presetIndex(presetName);
    if (!index)
        throw std::runtime_error("no preset named \"" + presetName + "\"");
    values_.set(Pentimor::ParamPreset, *index);
    values_.apply(master_.paramChanged(Pentimor::ParamPreset, values_.text()));
}
