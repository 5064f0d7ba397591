#pragma once

#include "hostapi/ae/Effect.h"

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Pentimor::AeTestHost {

// The host's own copy of the parameters the plug-in added, texts included,
// and the parameter arrays it hands the plug-in with every command.
class HostParameters {
public:
    // One command's array: index 0 the input layer, then a copy of every
    // parameter, then a null pointer.
    class CommandParams {
    public:
        PF_ParamList params() { return pointers_.data(); }
        std::int32_t count() const { return static_cast<std::int32_t>(defs_.size()); }
        PF_ParamDef& operator[](std::size_t index) { return defs_[index]; }

    private:
        friend class HostParameters;
        std::vector<PF_ParamDef> defs_;
        std::vector<PF_ParamDef*> pointers_;
    };

    // add_param of in_data: copies the definition and its texts.
    PF_Err add(const PF_ParamDef& def);

    // The parameter count including the input layer.
    std::int32_t count() const;
    CommandParams commandParams(const PF_LayerDef& input) const;
    // Takes every value whose change flag the plug-in set; their host indices.
    std::vector<std::int32_t> takeChangedValues(CommandParams& params);

    // The 1-based choice of the first popup (the preset selector) whose item
    // text is `name` in any case, with that popup's host index; none when no
    // item matches.
    struct PopupChoice {
        std::int32_t index;
        std::int32_t choice;
    };
    std::optional<PopupChoice> presetChoice(const std::string& name) const;
    // The items of the preset selector.
    std::vector<std::string> presetItems() const;
    // Every parameter the plug-in added, in host order, with its text (popup
    // items or label).
    std::vector<std::pair<PF_ParamDef, std::string>> definitions() const;
    void setPopupValue(std::int32_t index, std::int32_t choice);
    // PF_UpdateParamUI: the host shows the parameter with these ui_flags.
    void setUiFlags(std::int32_t index, std::int32_t uiFlags);

private:
    struct Stored {
        PF_ParamDef def;
        std::string text;  // popup items or label
    };
    static void pointAtText(Stored& stored);
    // The position in stored_ of the first popup.
    std::optional<std::size_t> presetSelector() const;

    mutable std::mutex mutex_;
    std::deque<Stored> stored_;  // index 0 is host parameter 1
};

}  // namespace Pentimor::AeTestHost
