/*
 * Keeps the host's copy of each parameter definition the plug-in adds, with an owned copy of its
 * popup items or label, and builds the parameter array for each command from those copies. add
 * copies a definition and points its text field at the stored string. commandParams puts the input
 * layer first, then copies every stored definition with its change flags cleared.
 * takeChangedValues copies back only the values the plug-in flagged as changed. Host indices are
 * 1-based because index 0 is the input layer, so stored_[i] is host parameter i + 1, and every
 * public method holds mutex_ while it runs.
 */
#include "HostParameters.h"

#include "tools/host-support/ChoiceNames.h"

#include <cstring>
#include <sstream>

using namespace Pentimor::HostSupport;

namespace Pentimor::AeTestHost {

namespace {

// Only popups, checkboxes and buttons carry text in the definition; returning the field's address
// lets callers read and rewrite that char pointer in place, and null means the kind has no text to
// keep.
const char** textField(PF_ParamDef& def)
{
    switch (def.param_type) {
    case PF_Param_POPUP:
        return &def.u.pd.u.namesptr;
    case PF_Param_CHECKBOX:
        return &def.u.bd.u.nameptr;
    case PF_Param_BUTTON:
        return &def.u.button_d.u.namesptr;
    default:
        return nullptr;
    }
}

// For example "Soft|Hard" gives {"Soft", "Hard"}; an empty text gives no items, and a trailing '|'
// adds no empty item because getline fails at the end of the stream.
std::vector<std::string> popupItems(const std::string& text)
{
    std::vector<std::string> items;
    std::istringstream stream(text);
    std::string item;
    while (std::getline(stream, item, '|'))
        items.push_back(item);
    return items;
}

}  // namespace

// Must run again whenever def is overwritten, or the field would point at text the host does not
// own.
void HostParameters::pointAtText(Stored& stored)
{
    if (const char** field = textField(stored.def))
        *field = stored.text.c_str();
}

PF_Err HostParameters::add(const PF_ParamDef& def)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // stored_ is a deque, so emplace_back leaves earlier elements, and the pointers into their
    // text, where they are.
    Stored& stored = stored_.emplace_back();
    stored.def = def;
    // Ends the name even when the plug-in filled the whole array, so later reads of def.name stop
    // inside it.
    stored.def.name[sizeof stored.def.name - 1] = '\0';
    const char** field = textField(stored.def);
    // The plug-in's text is copied before the field is repointed; a null pointer becomes an empty
    // text.
    stored.text = field && *field ? *field : "";
    pointAtText(stored);
    return PF_Err_NONE;
}

std::int32_t HostParameters::count() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The +1 is the input layer, so two added parameters give 3.
    return static_cast<std::int32_t>(stored_.size()) + 1;
}

HostParameters::CommandParams HostParameters::commandParams(const PF_LayerDef& input) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    CommandParams command;
    PF_ParamDef layer {};
    layer.param_type = PF_Param_LAYER;
    layer.u.ld = input;
    command.defs_.push_back(layer);
    // The id a definition carried when it was added is not handed back: in
    // the commands the same field holds the change flags, which start clear.
    for (const Stored& stored : stored_) {
        PF_ParamDef& def = command.defs_.emplace_back(stored.def);
        def.uu.change_flags = 0;
    }
    // The pointers are taken only after every definition is pushed, since pushing reallocates
    // defs_; a copy of the returned object would also leave pointers_ aiming at the first object's
    // buffer.
    for (PF_ParamDef& def : command.defs_)
        command.pointers_.push_back(&def);
    // The null pointer ends the array.
    command.pointers_.push_back(nullptr);
    return command;
}

std::vector<std::int32_t> HostParameters::takeChangedValues(CommandParams& params)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::int32_t> changedIndices;
    // Starts at 1 to skip the input layer and stops at whichever of the array and stored_ is
    // shorter.
    for (std::size_t index = 1; index < params.defs_.size() && index <= stored_.size(); ++index) {
        PF_ParamDef& changed = params.defs_[index];
        if (!(changed.uu.change_flags & PF_ChangeFlag_CHANGED_VALUE))
            continue;
        Stored& stored = stored_[index - 1];
        // Only the value union is copied, so name and flags stay as the host holds them; this also
        // overwrites the text pointer, which pointAtText then restores.
        stored.def.u = changed.u;
        pointAtText(stored);
        changedIndices.push_back(static_cast<std::int32_t>(index));
    }
    return changedIndices;
}

std::optional<std::size_t> HostParameters::presetSelector() const
{
    // Runs only with mutex_ held by its caller; the first popup wins.
    for (std::size_t index = 0; index < stored_.size(); ++index)
        if (stored_[index].def.param_type == PF_Param_POPUP)
            return index;
    return std::nullopt;
}

std::optional<HostParameters::PopupChoice> HostParameters::presetChoice(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const std::optional<std::size_t> selector = presetSelector();
    if (!selector)
        return std::nullopt;
    const std::optional<std::size_t> item = findChoice(popupItems(stored_[*selector].text), name);
    if (!item)
        return std::nullopt;
    // The +1 on each side makes both 1-based: a selector at stored_ position 0 is host index 1,
    // and item position 0 is choice 1.
    return PopupChoice {static_cast<std::int32_t>(*selector) + 1, static_cast<std::int32_t>(*item) + 1};
}

std::vector<std::string> HostParameters::presetItems() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const std::optional<std::size_t> selector = presetSelector();
    return selector ? popupItems(stored_[*selector].text) : std::vector<std::string> {};
}

std::vector<std::pair<PF_ParamDef, std::string>> HostParameters::definitions() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::pair<PF_ParamDef, std::string>> described;
    for (const Stored& stored : stored_)
        described.emplace_back(stored.def, stored.text);
    return described;
}

void HostParameters::setUiFlags(std::int32_t index, std::int32_t uiFlags)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Indices out of range, including 0 for the input layer, are ignored.
    if (index >= 1 && static_cast<std::size_t>(index) <= stored_.size())
        stored_[static_cast<std::size_t>(index - 1)].def.ui_flags = uiFlags;
}

void HostParameters::setPopupValue(std::int32_t index, std::int32_t choice)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A bad index throws std::out_of_range from at(); index 0 wraps to the largest size_t.
    stored_.at(static_cast<std::size_t>(index - 1)).def.u.pd.value = choice;
}

}  // namespace Pentimor::AeTestHost
