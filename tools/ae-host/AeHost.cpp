/*
 * Drives an effect's entry point for a test session. load finds EntryPointFunc in the bundle. Each
 * command goes through commandRecords, which builds in_data, the parameter list and a layer
 * without pixels for one instance, lets the caller alter the records, and hands them to call. call
 * runs the entry point inside a suites call scope, tracks whether the plug-in has ended and which
 * global data it keeps, and writes failures under a mutex, once per frame for renders. The
 * add_param and UI callbacks find their instance by effect reference.
 */
#include "AeHost.h"

#include "HostRecords.h"

#include "tools/host-support/ChildProcesses.h"
#include "tools/host-support/ReasonText.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace Pentimor::HostSupport;

namespace Pentimor::AeTestHost {

namespace {

// How long an ended render application may take to be gone.
constexpr std::chrono::seconds kApplicationEndLimit {10};

}  // namespace

std::string AeHost::printable(const char* text)
{
    std::string line(text);
    // Each carriage return becomes a space and every other character passes through.
    std::replace(line.begin(), line.end(), '\r', ' ');
    return line;
}

AeHost::AeHost(AeHostOptions options, std::ostream& out, std::ostream& errors)
    : options_(std::move(options))
    , out_(out)
    , errors_(errors)
    , suites_([this](PF_ProgPtr effectRef, const PF_ParamDef& def) { return addParam(effectRef, def); },
              [this](PF_ProgPtr effectRef, PF_ParamIndex index, const PF_ParamDef& def) {
                  return updateParamUi(effectRef, index, def);
              })
{
    // Suites are refused before any plug-in is loaded, so the plug-in never sees them offered.
    for (const std::string& name : options_.refusedSuites)
        suites_.refuse(name);
    // There is always at least one instance, even when the options ask for zero or fewer, and
    // instances are numbered from 1.
    for (int number = 1; number <= std::max(1, options_.instances); ++number)
        instances_.push_back(std::make_unique<EffectInstance>(number));
}

AeHost::~AeHost() = default;

void AeHost::load()
{
    auto module = std::make_unique<LoadedBundle>(options_.bundle);
    // entry_ and module_ are assigned only after symbol succeeds; if it throws, the new module is
    // freed and both members keep their values.
    entry_ = reinterpret_cast<PF_FilterProc>(module->symbol("EntryPointFunc"));
    module_ = std::move(module);
}

void AeHost::unload()
{
    // The handle count is taken before the module goes, and it is reported only once the plug-in
    // has ended, since a live plug-in may still hold handles.
    const int handles = suites_.liveHandles();
    if (module_ && pluginEnded_ && handles > 0)
        errors_ << "ae-host: the plug-in left " << handles << (handles == 1 ? " handle" : " handles")
                << " allocated at its end\n";
    // entry_ is cleared so that a later call throws instead of jumping into unloaded code.
    entry_ = nullptr;
    module_.reset();
}

EffectInstance* AeHost::instanceNamed(PF_ProgPtr effectRef)
{
    // A linear search over the instances; an unknown reference gives nullptr, which both callbacks
    // answer with PF_Err_BAD_CALLBACK_PARAM.
    for (const std::unique_ptr<EffectInstance>& instance : instances_)
        if (instance->effectRef() == effectRef)
            return instance.get();
    return nullptr;
}

PF_Err AeHost::addParam(PF_ProgPtr effectRef, const PF_ParamDef& def)
{
    EffectInstance* instance = instanceNamed(effectRef);
    if (!instance)
        return PF_Err_BAD_CALLBACK_PARAM;
    // exchange clears the pending command before it runs, so add_param callbacks made by the
    // nested command itself do not run it again.
    if (const std::optional<std::int32_t> nested = std::exchange(nestedCommand_, std::nullopt))
        command(*instance, *nested);
    return instance->parameters().add(def);
}

PF_Err AeHost::updateParamUi(PF_ProgPtr effectRef, PF_ParamIndex index, const PF_ParamDef& def)
{
    EffectInstance* instance = instanceNamed(effectRef);
    if (!instance)
        return PF_Err_BAD_CALLBACK_PARAM;
    instance->parameters().setUiFlags(index, def.ui_flags);
    return PF_Err_NONE;
}

PF_InData AeHost::inData(EffectInstance& instance, std::int32_t numParams, const PF_Rect& extent)
{
    // The callbacks are gathered afresh for each command from the current suites.
    const HostCallbacks callbacks {suites_.basicSuite(), suites_.interactCallbacks(), suites_.utilCallbacks()};
    return hostInData(options_, callbacks, instance, numParams, extent, globalData_);
}

PF_Err AeHost::call(std::int32_t cmd, const CommandRecords& records)
{
    if (!entry_)
        throw std::logic_error("no plug-in loaded");
    PF_Err error = PF_Err_NONE;
    {
        // The call scope spans the entry point call alone and ends before the results are
        // examined.
        const FakeSuites::CallScope scope(suites_);
        error = entry_(cmd, records.in_data, records.out_data, records.params, records.output, records.extra);
    }
    // Only global commands change pluginEnded_: a set-down or a failed set-up sets it, and a
    // set-up returning PF_Err_NONE clears it.
    if (cmd == PF_Cmd_GLOBAL_SETUP || cmd == PF_Cmd_GLOBAL_SETDOWN)
        pluginEnded_ = cmd == PF_Cmd_GLOBAL_SETDOWN || error != PF_Err_NONE;
    // After set-down the handle is dropped; otherwise the first non-null global_data the plug-in
    // returns is kept and later ones are ignored while it is held.
    if (cmd == PF_Cmd_GLOBAL_SETDOWN)
        globalData_ = nullptr;  // the plug-in disposed of it
    else if (!globalData_ && records.out_data && records.out_data->global_data)
        globalData_ = records.out_data->global_data;
    // A command the host aborted because it was stopped is no failure. One
    // write: commands of host threads rendering at once fail together.
    if (error != PF_Err_NONE && !(stopped_ && stopped_()))
        reportFailure(cmd,
                      withReason("ae-host: " + commandName(cmd) + " (cmd " + std::to_string(cmd)
                                     + ") failed with error " + std::to_string(error),
                                 records.out_data ? printable(records.out_data->return_msg) : std::string())
                          + "\n");
    return error;
}

void AeHost::reportFailure(std::int32_t cmd, const std::string& line)
{
    // Host threads rendering at once write their lines one at a time.
    std::lock_guard<std::mutex> lock(failureMutex_);
    // Only renders are deduplicated: a render line equal to the last one is dropped, and a
    // differing line replaces it. For example, two threads failing with the same line give one
    // write, while other commands always write.
    if (cmd == PF_Cmd_RENDER) {
        if (line == frameFailure_)
            return;
        frameFailure_ = line;
    }
    errors_ << line;
}

PF_Err AeHost::commandRecords(EffectInstance& instance, std::int32_t cmd, void* extra,
                              const std::function<void(CommandRecords&)>& change)
{
    // Outside a frame the layer parameter describes the layer without pixels.
    const PF_LayerDef layer = hostLayer(renderedSize(instance.sourceWidth, options_.downsample),
                                        renderedSize(instance.sourceHeight, options_.downsample), 0, nullptr, 0);
    HostParameters::CommandParams params = instance.parameters().commandParams(layer);
    // in_data is told how many parameters the list holds, matching what the plug-in receives.
    PF_InData in = inData(instance, params.count(), layer.extent_hint);
    PF_OutData out {};
    CommandRecords records {&in, &out, params.params(), nullptr, extra};
    // change runs after every record is filled and before the call, so it can damage any of them.
    if (change)
        change(records);
    const PF_Err error = call(cmd, records);
    // The changed values are taken after the call, from the same parameter list the plug-in saw.
    if (cmd == PF_Cmd_USER_CHANGED_PARAM)
        instance.lastChanged = instance.parameters().takeChangedValues(params);
    // Counted after any command that leaves a suite held or a lock not balanced.
    if (suites_.heldSuites() != 0 || suites_.lockBalance() != 0)
        ++unbalancedCommands_;
    // lastOut_ is copied even when the command failed.
    lastOut_ = out;
    return error;
}

PF_Err AeHost::command(std::int32_t cmd, void* extra)
{
    // Without a named instance, the first one is used.
    return command(instance(), cmd, extra);
}

PF_Err AeHost::command(EffectInstance& instance, std::int32_t cmd, void* extra)
{
    return commandRecords(instance, cmd, extra, {});
}

PF_Err AeHost::commandWithRecords(EffectInstance& instance, std::int32_t cmd,
                                  const std::function<void(CommandRecords&)>& change)
{
    return commandRecords(instance, cmd, nullptr, change);
}

bool AeHost::endRenderApplication()
{
    // killChildren is given up to kApplicationEndLimit (10 s); past that, the failure is reported
    // and false returned.
    if (killChildren(kApplicationEndLimit))
        return true;
    errors_ << "ae-host: the render application did not end within " << kApplicationEndLimit.count() << " s\n";
    return false;
}

}  // namespace Pentimor::AeTestHost
