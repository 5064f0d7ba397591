/*
 * Opens a session with the render master and keeps the preset selector's choices and the current
 * parameter values. The constructor connects, shakes hands and reads the parameter description.
 * From it, the constructor takes the preset names and the starting values. selectPreset turns a
 * name into the selector's 1-based value and reports the change to the master. It then applies the
 * values of the master's answer back into values_, which render sends with every frame.
 */
#include "tools/render-frame/RenderSession.h"

#include "tools/host-support/ChoiceNames.h"

#include "service/ParamId.h"
#include "VRPC/Message.h"

#include <sstream>
#include <stdexcept>

using namespace Pentimor::HostSupport;

namespace Pentimor::RenderFrame {

namespace {

// The item texts of the preset selector's entry of a description.
std::vector<std::string> presetItems(const std::vector<Pentimor::Plugins::ParamEntry>& description)
{
    // Collects the items of every entry with the preset id, each split at '|'.
    std::vector<std::string> items;
    for (const Pentimor::Plugins::ParamEntry& entry : description) {
        if (entry.id() != Pentimor::ParamPreset)
            continue;
        std::istringstream text(entry.text("values"));
        for (std::string item; std::getline(text, item, '|');)
            items.push_back(item);
    }
    return items;
}

}  // namespace

// Members start in declaration order, so the stop action exists before the handshake can block. It
// is also destroyed before master_, so the action never reaches a destroyed master.
RenderSession::RenderSession(const RenderMasterOptions& options, StopSignals* stop)
    : master_(options)
    , stopping_(stop ? std::optional<ScopedStopAction>(std::in_place, *stop, [this] { master_.interrupt(); })
                     : std::nullopt)
    , reportedPid_(master_.handshake())
{
    const std::vector<Pentimor::Plugins::ParamEntry> description =
        master_.paramsSetup(Orvel::VRPC::HostCode_OpenFx);
    presetNames_ = presetItems(description);
    values_ = Pentimor::Plugins::MasterValues::fromDescription(description);
}

std::optional<int> RenderSession::presetIndex(const std::string& presetName) const
{
    const std::optional<std::size_t> found = findChoice(presetNames_, presetName);
    // The selector counts from 1: with choices "Default|Warm", the second name gives 2.
    return found ? std::optional<int>(int(*found) + 1) : std::nullopt;
}

void RenderSession::selectPreset(const std::string& presetName)
{
    const std::optional<int> index = presetIndex(presetName);
    if (!index)
        throw std::invalid_argument(unknownChoiceMessage("preset", presetName, presetNames_));
    values_.set(Pentimor::ParamPreset, *index);
    // The master's answer may change other values too, so all of them are applied.
    values_.apply(master_.paramChanged(Pentimor::ParamPreset, values_.text()));
}

}  // namespace Pentimor::RenderFrame
