/*
 * Drives a whole plug-in session. runListing sends global set-up and parameter set-up, prints
 * presets or parameters, then sends global set-down and unloads. runSession sets up parameters and
 * sequences for every instance, chooses presets, then renders each picture with each instance and
 * writes the result under a per-instance name. It ends with ABOUT, the optional dialog, sequence
 * set-downs and global set-down before unloading. Both return an exit status: 1 marks a failed
 * command or write, and runSession sets 2 for an unknown preset name unless a later failure sets
 * 1.
 */
#include "AeHost.h"

#include "ParamList.h"

#include "tools/host-support/ChoiceNames.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

using namespace Pentimor::HostSupport;

namespace Pentimor::AeTestHost {

// Instance 1, and any lower number, keeps the given name. Later instances insert -n before the
// extension in the same folder, so out/a.png for instance 3 gives out/a-3.png.
std::string instanceOutput(const std::string& output, int instance)
{
    if (instance <= 1)
        return output;
    const std::filesystem::path path(output);
    return (path.parent_path()
            / (path.stem().string() + "-" + std::to_string(instance) + path.extension().string()))
        .string();
}

PF_Err AeHost::choosePreset(const std::string& name)
{
    return choosePreset(instance(), name);
}

// An unknown name throws invalid_argument listing the offered presets. Otherwise the popup value
// is set first, then USER_CHANGED_PARAM names the changed index, and UPDATE_PARAMS_UI follows only
// if that command succeeded.
PF_Err AeHost::choosePreset(EffectInstance& instance, const std::string& name)
{
    HostParameters& parameters = instance.parameters();
    const std::optional<HostParameters::PopupChoice> choice = parameters.presetChoice(name);
    if (!choice)
        throw std::invalid_argument(unknownChoiceMessage("preset", name, parameters.presetItems())
                                    + " (see --list-presets)");
    parameters.setPopupValue(choice->index, choice->choice);
    PF_UserChangedParamExtra changed {choice->index};
    const PF_Err error = command(instance, PF_Cmd_USER_CHANGED_PARAM, &changed);
    return error != PF_Err_NONE ? error : command(instance, PF_Cmd_UPDATE_PARAMS_UI);
}

// The same stop test is kept for the host and becomes the abort callback's condition, so a plug-in
// polling abort sees the stop too.
void AeHost::hearStops(const std::function<bool()>& stopped)
{
    stopped_ = stopped;
    suites_.setAbortCondition(stopped);
}

bool AeHost::globalSetup()
{
    if (command(PF_Cmd_GLOBAL_SETUP) == PF_Err_NONE)
        return true;
    // As After Effects does: an effect whose global set-up failed gets no
    // further command, not even the set-down.
    unload();
    return false;
}

int AeHost::runListing(const std::function<bool()>& stopped)
{
    hearStops(stopped);
    // A failed global set-up has already unloaded the plug-in, so nothing else is sent.
    if (!globalSetup())
        return 1;
    int status = 0;
    if (command(PF_Cmd_PARAMS_SETUP) == PF_Err_NONE) {
        if (options_.listPresets) {
            for (const std::string& name : instance().parameters().presetItems())
                out_ << name << "\n";
        }
        if (options_.listParams)
            out_ << aeParamListing(instance().parameters());
    } else {
        status = 1;
    }
    // Global set-down is sent even when parameter set-up failed.
    if (command(PF_Cmd_GLOBAL_SETDOWN) != PF_Err_NONE)
        status = 1;
    unload();
    return status;
}

int AeHost::runSession(const std::vector<FrameImage>& pictures, const std::function<bool()>& stopped)
{
    // A failed parameter set-up or frame ends the run as a stop does: what it
    // failed with (the end of the render application, say) is not met again
    // by further commands, nor does one of them wait for a new application.
    bool commandFailed = false;
    // The run goes on only while no command has failed and the stop test, if given, is false.
    const auto going = [&stopped, &commandFailed] { return !commandFailed && (!stopped || !stopped()); };
    hearStops(stopped);
    int status = 0;
    // Records a failure in the exit status and returns success, so command results can be used
    // directly in conditions.
    const auto succeeded = [&status](PF_Err error) {
        if (error != PF_Err_NONE)
            status = 1;
        return error == PF_Err_NONE;
    };
    // Every instance is applied to a layer of the first picture's size.
    for (const std::unique_ptr<EffectInstance>& instance : instances_)
        if (!pictures.empty()) {
            instance->sourceWidth = pictures.front().width;
            instance->sourceHeight = pictures.front().height;
        }

    if (!globalSetup())
        return 1;
    // The instances whose sequence was set up, the only ones set down.
    std::vector<EffectInstance*> sequences;
    for (const std::unique_ptr<EffectInstance>& instance : instances_) {
        // A failed PARAMS_SETUP stops setting up any further instance. going() then skips presets,
        // frames, ABOUT and the dialog.
        if (!succeeded(command(*instance, PF_Cmd_PARAMS_SETUP))) {
            commandFailed = true;
            break;
        }
        // A failed sequence set-up only marks the status. The instance still gets UPDATE_PARAMS_UI
        // and still renders, but it is left out of the sequence set-downs.
        if (succeeded(command(*instance, PF_Cmd_SEQUENCE_SETUP)))
            sequences.push_back(instance.get());
        succeeded(command(*instance, PF_Cmd_UPDATE_PARAMS_UI));
    }
    bool presetsChosen = true;
    for (std::size_t index = 0; presetsChosen && going() && index < instances_.size(); ++index) {
        const std::vector<std::string>& presets = options_.presets;
        if (presets.empty())
            break;
        try {
            // With one preset, every instance takes it. With one preset per instance, instance n
            // takes preset n. min keeps the index in range for the single-preset case.
            presetsChosen =
                succeeded(choosePreset(*instances_[index], presets[std::min(index, presets.size() - 1)]));
        } catch (const std::invalid_argument& error) {
            errors_ << "ae-host: " << error.what() << "\n";
            status = 2;
            presetsChosen = false;
        }
    }
    for (std::size_t index = 0; presetsChosen && going() && index < pictures.size(); ++index) {
        // When asked, the render application is ended before every frame after the first. A
        // failure to end it only marks the status.
        if (index > 0 && options_.endApplicationBetweenFrames && !endRenderApplication())
            status = 1;
        for (std::size_t number = 0; going() && number < instances_.size(); ++number) {
            EffectInstance& instance = *instances_[number];
            FrameImage painted;
            // A failed render sets commandFailed, so the next going() test ends both loops and no
            // later instance or picture is rendered.
            if (!succeeded(render(instance, pictures[index], painted))) {
                commandFailed = true;
                continue;
            }
            try {
                // The output path comes from the picture pair at this index and is renamed for the
                // instance's number.
                writeFrameImage(painted, instanceOutput(options_.pictures[index].second, instance.number()),
                                stopped);
            } catch (const OutputInterrupted&) {
                // An interrupted write only sets the status, with no message.
                status = 1;
            } catch (const std::exception& error) {
                errors_ << "ae-host: " + std::string(error.what()) + "\n";
                status = 1;
            }
        }
    }
    // ABOUT goes to the host's current instance, and the message left in the last out_data is
    // printed in printable form.
    if (going() && succeeded(command(PF_Cmd_ABOUT)))
        out_ << "About: " << printable(lastOut_.return_msg) << "\n";
    if (going() && options_.dialog)
        succeeded(command(PF_Cmd_DO_DIALOG));
    // Sequence set-downs are sent even after a stop or failure, but only to the instances whose
    // sequence set-up succeeded.
    for (EffectInstance* instance : sequences)
        succeeded(command(*instance, PF_Cmd_SEQUENCE_SETDOWN));
    // A host that quits without set-down unloads the plug-in as it is.
    if (options_.globalSetdown)
        succeeded(command(PF_Cmd_GLOBAL_SETDOWN));
    // The plug-in is unloaded last, whatever the status.
    unload();
    return status;
}

}  // namespace Pentimor::AeTestHost
