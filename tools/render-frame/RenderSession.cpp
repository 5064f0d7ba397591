#include "RenderSession.h"

#include <stdexcept>

namespace {

constexpr std::int32_t kOpenFxHostCode = 3;
constexpr int kPresetSelectorId = 27;

}  // namespace

RenderSession::RenderSession(const RenderMasterOptions& options)
    : master_(options),
      reportedPid_(master_.handshake()),
      values_(MasterValues::fromDescription(master_.paramsSetup(kOpenFxHostCode)))
{
}

void RenderSession::selectPreset(const std::string& presetName)
{
    const std::optional<int> index = values_.presetIndex(presetName);
    if (!index)
        throw std::runtime_error("no preset named \"" + presetName + "\"");
    values_.set(kPresetSelectorId, *index);
    values_.apply(master_.paramChanged(kPresetSelectorId, values_.tree()));
}
