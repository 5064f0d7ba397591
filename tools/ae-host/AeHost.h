#pragma once

#include "AeHostOptions.h"
#include "EffectInstance.h"
#include "FakeSuites.h"
#include "HostParameters.h"

#include "tools/host-support/BundleLoader.h"
#include "tools/host-support/FrameImage.h"

#include "hostapi/ae/Effect.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Pentimor::AeTestHost {

// A host of After Effects effects for this machine: it loads a plug-in
// bundle, applies the effect to as many layers as the options ask (the
// effect instances, each with its own parameters) and drives it through the
// commands of a host session. It fills in_data for every command as After
// Effects does, keeps the global data the plug-in stores, and serves suites
// that count what the plug-in does with them; callbacks that name an
// effect instance reach that instance.
class AeHost {
public:
    // The records of one command as the entry point receives them.
    struct CommandRecords {
        PF_InData* in_data;
        PF_OutData* out_data;
        PF_ParamList params;
        PF_LayerDef* output;
        void* extra;
    };

    // What the plug-in says (the about text) goes to `out`, failed commands
    // to `errors`. Suites the options refuse are refused from the start.
    AeHost(AeHostOptions options, std::ostream& out, std::ostream& errors);
    ~AeHost();
    AeHost(const AeHost&) = delete;
    AeHost& operator=(const AeHost&) = delete;

    // Loads the bundle of the options and finds its EntryPointFunc. Throws
    // LoadedBundle::Error naming the problem.
    void load();
    // Unloads the plug-in. When it has ended (global set-down, or a global
    // set-up that failed, after which it gets no command), the handles it
    // still holds are reported: "ae-host: the plug-in left N handles
    // allocated at its end".
    void unload();

    // The effect instances, as many as the options ask (at least one).
    std::size_t instanceCount() const { return instances_.size(); }
    EffectInstance& instance(std::size_t index = 0) { return *instances_.at(index); }

    // Runs one command of an instance (the first when none is named) with
    // its current parameters; a failure is reported with the command, its
    // error and return_msg.
    PF_Err command(std::int32_t cmd, void* extra = nullptr);
    PF_Err command(EffectInstance& instance, std::int32_t cmd, void* extra = nullptr);

    // The same, after `change` has had its way with the records the host
    // filled: a host that hands in a damaged record.
    PF_Err commandWithRecords(EffectInstance& instance, std::int32_t cmd,
                              const std::function<void(CommandRecords&)>& change);

    // Frame set-up, render and frame set-down of one frame made from the
    // full-resolution source picture (downsampled as the options ask), on as
    // many host threads as the options ask, which must all paint the same
    // bytes. Threads whose render fails alike (together, with one cause)
    // report it once.
    PF_Err render(const HostSupport::FrameImage& source, HostSupport::FrameImage& painted);
    PF_Err render(EffectInstance& instance, const HostSupport::FrameImage& source,
                  HostSupport::FrameImage& painted);

    // The render command alone, of the first instance, on layers the caller holds.
    PF_Err renderLayers(PF_LayerDef& input, PF_LayerDef& output);

    // Sets the instance's preset selector to the preset of this name and
    // tells the plug-in, taking the values it changes, then updates the
    // parameter UI. Throws std::invalid_argument listing the choices for an
    // unknown name.
    PF_Err choosePreset(const std::string& name);
    PF_Err choosePreset(EffectInstance& instance, const std::string& name);

    // The whole session over the pictures of the options (full resolution,
    // one frame each); the exit status (0, or 1 when a command failed). Once
    // `stopped` holds, the frames, presets and dialog not begun are skipped,
    // the plug-in is asked to abort what it waits for (PF_ABORT), a write
    // under way is given up and commands that fail go unreported; the
    // set-downs still run. A parameter set-up or a frame that fails ends the
    // session the same way (its failure reported), without the abort; only
    // sequences that were set up are set down. A global set-up that fails
    // ends it at once: the plug-in gets no further command.
    int runSession(const std::vector<HostSupport::FrameImage>& pictures,
                   const std::function<bool()>& stopped = {});

    // Sets the plug-in up and prints the preset selector's items and/or the
    // parameters, as the options ask; the exit status (0, or 1 when a
    // command failed). Once `stopped` holds, the plug-in is asked to abort
    // what it waits for and commands that fail go unreported. A global
    // set-up that fails is the last command.
    int runListing(const std::function<bool()>& stopped = {});

    // Ends the render application the plug-in started, as the system ends a
    // crashed application, and waits until it has ended. False when it did
    // not end in time.
    bool endRenderApplication();

    // The next add_param callback first runs this command on the same thread,
    // as a host that re-enters the plug-in from a callback does.
    void nestCommandInAddParam(std::int32_t cmd) { nestedCommand_ = cmd; }

    const PF_OutData& lastOutData() const { return lastOut_; }
    // The first instance's parameters and the host indices whose values its
    // last USER_CHANGED_PARAM changed.
    HostParameters& parameters() { return instance().parameters(); }
    const std::vector<std::int32_t>& lastChangedParams() { return instance().lastChanged; }
    FakeSuites& suites() { return suites_; }
    bool holdsGlobalData() const { return globalData_ != nullptr; }
    // Commands (render threads aside) after which a suite was still held or
    // a handle still locked.
    int unbalancedCommands() const { return unbalancedCommands_; }
    static std::string commandName(std::int32_t cmd);

private:
    // What `stopped` changes: the answer of PF_ABORT and the reports of failed commands.
    void hearStops(const std::function<bool()>& stopped);
    // PF_Cmd_GLOBAL_SETUP; when it fails, the plug-in is unloaded without
    // another command and false returned.
    bool globalSetup();
    // The text with its line breaks as spaces, for one line of output.
    static std::string printable(const char* text);
    PF_Err renderOnce(EffectInstance& instance, const HostSupport::FrameImage& layerFrame,
                      HostSupport::FrameImage& painted);
    PF_Err renderLayers(EffectInstance& instance, PF_LayerDef& input, PF_LayerDef& output);
    PF_Err renderOnThreads(EffectInstance& instance, const HostSupport::FrameImage& layerFrame,
                           HostSupport::FrameImage& painted);
    PF_Err call(std::int32_t cmd, const CommandRecords& records);
    // Writes a failed command's line; a render's only when no host thread
    // reported the same for the frame under way.
    void reportFailure(std::int32_t cmd, const std::string& line);
    PF_InData inData(EffectInstance& instance, std::int32_t numParams, const PF_Rect& extent);
    PF_Err commandRecords(EffectInstance& instance, std::int32_t cmd, void* extra,
                          const std::function<void(CommandRecords&)>& change);
    EffectInstance* instanceNamed(PF_ProgPtr effectRef);
    PF_Err addParam(PF_ProgPtr effectRef, const PF_ParamDef& def);
    PF_Err updateParamUi(PF_ProgPtr effectRef, PF_ParamIndex index, const PF_ParamDef& def);

    AeHostOptions options_;
    std::ostream& out_;
    std::ostream& errors_;
    FakeSuites suites_;
    std::deque<std::unique_ptr<EffectInstance>> instances_;
    std::unique_ptr<HostSupport::LoadedBundle> module_;
    PF_FilterProc entry_ = nullptr;
    PF_Handle globalData_ = nullptr;
    PF_OutData lastOut_ {};
    std::optional<std::int32_t> nestedCommand_;
    int unbalancedCommands_ = 0;
    // The last global command was the set-down or a failed set-up.
    bool pluginEnded_ = false;
    std::function<bool()> stopped_;
    // Failure lines are written one at a time; the render failure reported
    // for the frame under way.
    std::mutex failureMutex_;
    std::string frameFailure_;
};

// Where an instance (numbered from 1) writes the picture the options name
// `output`: the first instance there, instance n beside it as "<name>-n<extension>".
std::string instanceOutput(const std::string& output, int instance);

}  // namespace Pentimor::AeTestHost
