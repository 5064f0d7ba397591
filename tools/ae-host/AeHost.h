#pragma once

#include "AeHostOptions.h"
#include "FakeSuites.h"
#include "HostParameters.h"

#include "tools/host-support/BundleLoader.h"
#include "tools/host-support/FrameImage.h"

#include "hostapi/ae/Effect.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A host of After Effects effects for this machine: it loads a plug-in
// bundle and drives it through the commands of a host session, keeping the
// global data the plug-in stores, its own copy of the parameters and fake
// suites that count what the plug-in does with them.
class AeHost {
public:
    // What the plug-in says (the about text) goes to `out`, failed commands
    // to `errors`. Suites the options refuse are refused from the start.
    AeHost(AeHostOptions options, std::ostream& out, std::ostream& errors);
    ~AeHost();
    AeHost(const AeHost&) = delete;
    AeHost& operator=(const AeHost&) = delete;

    // Loads the bundle of the options and finds its EntryPointFunc. Throws
    // LoadedBundle::Error naming the problem.
    void load();
    void unload();

    // Runs one command with the current parameters and in_data; a failure is
    // reported with the command, its error and return_msg.
    PF_Err command(std::int32_t cmd, void* extra = nullptr);

    // Frame set-up, render and frame set-down of one frame (on as many host
    // threads as the options ask, which must all paint the same bytes).
    PF_Err render(const FrameImage& input, FrameImage& painted);

    // The render command alone on layers the caller holds.
    PF_Err renderLayers(PF_LayerDef& input, PF_LayerDef& output);

    // Sets the preset selector to the preset of this name and tells the
    // plug-in, taking the values it changes, then updates the parameter UI.
    // Throws std::invalid_argument listing the choices for an unknown name.
    PF_Err choosePreset(const std::string& name);

    // The whole session over the pictures of the options; the exit status
    // (0, or 1 when a command failed). Once `stopped` holds, the frames,
    // preset and dialog not begun are skipped; the set-downs still run.
    int runSession(const std::vector<FrameImage>& pictures, const std::function<bool()>& stopped = {});

    // Sets the plug-in up and prints the preset selector's items and/or the
    // parameters, as the options ask; the exit status (0, or 1 when a
    // command failed).
    int runListing();

    // The next add_param callback first runs this command on the same thread,
    // as a host that re-enters the plug-in from a callback does.
    void nestCommandInAddParam(std::int32_t cmd) { nestedCommand_ = cmd; }

    const PF_OutData& lastOutData() const { return lastOut_; }
    // The host indices whose values the last USER_CHANGED_PARAM changed.
    const std::vector<std::int32_t>& lastChangedParams() const { return lastChanged_; }
    FakeSuites& suites() { return suites_; }
    HostParameters& parameters() { return parameters_; }
    bool holdsGlobalData() const { return globalData_ != nullptr; }
    // Commands (render threads aside) after which a suite was still held or
    // a handle still locked.
    int unbalancedCommands() const { return unbalancedCommands_; }
    static std::string commandName(std::int32_t cmd);

private:
    PF_Err renderOnce(const FrameImage& input, FrameImage& painted);
    PF_Err call(std::int32_t cmd, PF_InData& in, PF_OutData& out, PF_ParamDef** params, PF_LayerDef* output,
                void* extra);
    PF_InData inData(const PF_LayerDef& layer, std::int32_t numParams);
    static PF_Err addParam(PF_ProgPtr effect, std::int32_t index, const PF_ParamDef* def);
    static PF_Err pixelData(PF_EffectWorld* world, void* reserved, PF_Pixel8** pixels);

    AeHostOptions options_;
    std::ostream& out_;
    std::ostream& errors_;
    FakeSuites suites_;
    HostParameters parameters_;
    PF_UtilCallbacks utils_{&pixelData};
    std::unique_ptr<LoadedBundle> module_;
    PF_EntryPointFunc entry_ = nullptr;
    PF_Handle globalData_ = nullptr;
    PF_OutData lastOut_{};
    std::int32_t frameIndex_ = 0;
    std::optional<std::int32_t> nestedCommand_;
    int unbalancedCommands_ = 0;
    std::vector<std::int32_t> lastChanged_;
};
