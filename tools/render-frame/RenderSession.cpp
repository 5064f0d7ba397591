#include "RenderSession.h"

#include <stdexcept>

namespace {

constexpr std::int32_t kOpenFxHostCode = 3;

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
    values_.set(MasterValues::kPresetSelectorId, *index);
    values_.apply(master_.paramChanged(MasterValues::kPresetSelectorId, values_.tree()));
}
