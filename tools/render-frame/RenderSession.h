#pragma once

#include "tools/render-frame/RenderMaster.h"

#include "tools/stop-signals/StopSignals.h"

#include "plugins/common/MasterValues.h"

#include <optional>
#include <string>
#include <vector>

namespace Pentimor::RenderFrame {

// What an OpenFX host does before it renders: the handshake, the parameter
// description for HostCode_OpenFx, and the values of a preset chosen by name.
class RenderSession {
public:
    // Connects and takes the description's values ("Default"). With `stop`,
    // a stop signal interrupts the connection from the moment it exists.
    explicit RenderSession(const RenderMasterOptions& options, StopSignals* stop = nullptr);

    // Selects a preset on the preset selector by its name in any case and
    // applies the values of the application's answer. Throws
    // std::invalid_argument naming the closest presets for an unknown name.
    void selectPreset(const std::string& presetName);

    // The preset selector's value of a preset, by its name in any case.
    std::optional<int> presetIndex(const std::string& presetName) const;

    // The preset selector's choices, as the description gives them.
    const std::vector<std::string>& presetNames() const { return presetNames_; }

    HostSupport::FrameImage render(const HostSupport::FrameImage& frame)
    {
        return master_.render(frame, values_.text());
    }

    RenderMaster& master() { return master_; }
    const Pentimor::Plugins::MasterValues& values() const { return values_; }
    std::int64_t reportedPid() const { return reportedPid_; }

private:
    RenderMaster master_;
    std::optional<ScopedStopAction> stopping_;
    std::int64_t reportedPid_ = 0;
    std::vector<std::string> presetNames_;
    Pentimor::Plugins::MasterValues values_;
};

}  // namespace Pentimor::RenderFrame
