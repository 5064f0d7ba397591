#include "ParamListing.h"

#include "tools/host-support/ChoiceNames.h"

#include "hostapi/ofx/OfxNames.h"

#include <cctype>
#include <optional>
#include <sstream>
#include <stdexcept>

using namespace Pentimor::HostSupport;

namespace Pentimor::OfxTestHost {
namespace {

constexpr const char* kPresetSelector = "P_27";
constexpr const char* kHostNamePrefix = "P_";
constexpr const char* kTypePrefix = "OfxParamType";

std::string numberText(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string idOf(const HostParam& param)
{
    const std::string& name = param.name();
    return name.rfind(kHostNamePrefix, 0) == 0 ? name.substr(2) : name;
}

std::string labelOf(const HostParam& param)
{
    const std::vector<std::string> label = param.properties().strings(kOfxPropLabel);
    return label.empty() ? std::string() : label.front();
}

std::string kindOf(const HostParam& param)
{
    const std::string& type = param.type();
    std::string kind = type.rfind(kTypePrefix, 0) == 0 ? type.substr(std::string(kTypePrefix).size()) : type;
    for (char& c : kind)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return kind;
}

struct Range {
    double minimum;
    double maximum;
};

// The values a parameter takes; none for a parameter without a value.
std::optional<Range> rangeOf(const HostParam& param)
{
    const HostPropertySet& p = param.properties();
    if (param.type() == kOfxParamTypeChoice)
        return Range {0, double(p.strings(kOfxParamPropChoiceOption).size()) - 1};
    if (param.type() == kOfxParamTypeBoolean)
        return Range {0, 1};
    if (param.type() == kOfxParamTypeRGB)
        return Range {0, 1};
    if (param.type() == kOfxParamTypeDouble) {
        const std::vector<double> minimum = p.doubles(kOfxParamPropMin);
        const std::vector<double> maximum = p.doubles(kOfxParamPropMax);
        if (!minimum.empty() && !maximum.empty())
            return Range {minimum.front(), maximum.front()};
    }
    return std::nullopt;
}

std::string rangeText(const HostParam& param)
{
    const std::optional<Range> range = rangeOf(param);
    if (!range)
        return "-";
    std::string text = numberText(range->minimum) + " to " + numberText(range->maximum);
    return param.type() == kOfxParamTypeChoice ? text + " (option position)" : text;
}

std::string defaultText(const HostParam& param)
{
    const HostPropertySet& p = param.properties();
    if (!p.has(kOfxParamPropDefault) || param.valueCount() == 0)
        return "-";
    if (param.type() == kOfxParamTypeChoice) {
        const std::vector<int> index = p.ints(kOfxParamPropDefault);
        const std::vector<std::string> options = p.strings(kOfxParamPropChoiceOption);
        if (!index.empty() && index.front() >= 0 && std::size_t(index.front()) < options.size())
            return std::to_string(index.front()) + " (" + options[std::size_t(index.front())] + ")";
    }
    std::string text;
    const std::vector<double> values = param.holdsInts() ? std::vector<double>() : p.doubles(kOfxParamPropDefault);
    for (const int value : param.holdsInts() ? p.ints(kOfxParamPropDefault) : std::vector<int>())
        text += (text.empty() ? "" : ",") + std::to_string(value);
    for (const double value : values)
        text += (text.empty() ? "" : ",") + numberText(value);
    return text;
}

// The group a parameter belongs to, when one of the parameters is that group.
const HostParam* groupOf(const HostParam& param, const std::vector<const HostParam*>& params)
{
    const std::vector<std::string> parent = param.properties().strings(kOfxParamPropParent);
    if (parent.empty() || parent.front().empty())
        return nullptr;
    for (const HostParam* candidate : params) {
        if (candidate->name() == parent.front() && candidate->type() == kOfxParamTypeGroup)
            return candidate;
    }
    return nullptr;
}

void appendWithMembers(const HostParam* param, const std::vector<const HostParam*>& params,
                       std::vector<const HostParam*>& shown)
{
    shown.push_back(param);
    for (const HostParam* member : params) {
        if (groupOf(*member, params) == param)
            appendWithMembers(member, params, shown);
    }
}

// The parameters in the order a host shows them: each group followed by its
// members, both in the order they were defined.
std::vector<const HostParam*> shownOrder(const std::vector<const HostParam*>& params)
{
    std::vector<const HostParam*> shown;
    for (const HostParam* param : params) {
        if (!groupOf(*param, params))
            appendWithMembers(param, params, shown);
    }
    return shown;
}

}  // namespace

std::vector<std::string> presetNames(HostEffect& effect)
{
    HostParam* selector = effect.params().find(kPresetSelector);
    return selector ? selector->properties().strings(kOfxParamPropChoiceOption) : std::vector<std::string>();
}

std::string paramListing(HostEffect& effect)
{
    std::vector<std::vector<std::string>> rows = {{"id", "name", "kind", "range", "default"}};
    for (const HostParam* param : shownOrder(effect.params().params()))
        rows.push_back({idOf(*param), labelOf(*param), kindOf(*param), rangeText(*param), defaultText(*param)});
    return alignedTable(rows);
}

HostParam& findParam(HostEffect& effect, const std::string& idOrName)
{
    std::vector<std::string> ids;
    std::vector<std::string> labels;
    std::vector<HostParam*> params;
    for (const HostParam* param : effect.params().params()) {
        if (param->valueCount() == 0)
            continue;
        params.push_back(effect.params().find(param->name()));
        ids.push_back(idOf(*param));
        labels.push_back(labelOf(*param));
    }
    for (const auto* names : {&ids, &labels}) {
        if (const std::optional<std::size_t> found = findChoice(*names, idOrName))
            return *params[*found];
    }
    if (HostParam* byHostName = effect.params().find(idOrName); byHostName && byHostName->valueCount() > 0)
        return *byHostName;
    throw std::invalid_argument(unknownChoiceMessage("parameter", idOrName, labels) + " (see --list-params)");
}

std::vector<double> settingValue(const HostParam& param, double value)
{
    const std::optional<Range> range = rangeOf(param);
    if (range && (value < range->minimum || value > range->maximum))
        throw std::invalid_argument("--set: " + numberText(value) + " is outside the range of " + labelOf(param)
                                    + " (" + idOf(param) + "): " + rangeText(param));
    if (param.type() == kOfxParamTypeChoice && value != double(static_cast<long long>(value)))
        throw std::invalid_argument("--set: " + labelOf(param) + " takes a whole option position, not "
                                    + numberText(value));
    return std::vector<double>(param.valueCount(), value);
}

}  // namespace Pentimor::OfxTestHost
