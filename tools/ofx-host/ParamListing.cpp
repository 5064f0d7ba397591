/*
 * Builds the listing of an effect's parameters and turns command-line text into parameter values.
 * Host names starting with "P_" are shown without that prefix as ids, and types are shown without
 * "OfxParamType", in lower case, as kinds. paramListing orders the parameters with each group
 * followed by its members and prints id, label, kind, range and default as an aligned table.
 * findParam resolves a text against ids, then labels, then full host names, among parameters that
 * hold values. settingValue parses and range-checks a value and repeats it for every value of the
 * parameter.
 */
#include "ParamListing.h"

#include "tools/host-support/ChoiceNames.h"

#include "hostapi/ofx/OfxNames.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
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
    // rfind(prefix, 0) == 0 tests "starts with". For example, "P_12" becomes the id "12"; any
    // other name is kept whole.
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
    // For example, "OfxParamTypeDouble" gives the kind "double".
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
        // A double needs both a minimum and a maximum to have a range. Other types, and doubles
        // lacking either bound, have none.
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
    // For example, a choice gives "0 to 3 (option position)".
    return param.type() == kOfxParamTypeChoice ? text + " (option position)" : text;
}

std::string defaultText(const HostParam& param)
{
    const HostPropertySet& p = param.properties();
    // Parameters without values, and those without a default, show "-".
    if (!p.has(kOfxParamPropDefault) || param.valueCount() == 0)
        return "-";
    if (param.type() == kOfxParamTypeChoice) {
        const std::vector<int> index = p.ints(kOfxParamPropDefault);
        const std::vector<std::string> options = p.strings(kOfxParamPropChoiceOption);
        // A default index outside the options falls through to the plain numeric listing below.
        if (!index.empty() && index.front() >= 0 && std::size_t(index.front()) < options.size())
            return std::to_string(index.front()) + " (" + options[std::size_t(index.front())] + ")";
    }
    std::string text;
    // Only one of the two loops has items: ints for a parameter that holdsInts, doubles otherwise.
    // The values are joined by commas, for example "0.5,0.5,0.5".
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
    // With no parent, or an empty one, the parameter is top-level.
    if (parent.empty() || parent.front().empty())
        return nullptr;
    for (const HostParam* candidate : params) {
        // A parent name counts only when it names a group parameter. Otherwise the parameter is
        // listed as top-level.
        if (candidate->name() == parent.front() && candidate->type() == kOfxParamTypeGroup)
            return candidate;
    }
    return nullptr;
}

void appendWithMembers(const HostParam* param, const std::vector<const HostParam*>& params,
                       std::vector<const HostParam*>& shown)
{
    shown.push_back(param);
    // Scanning all parameters in definition order keeps members in that order. Nested groups
    // recurse, so their members follow them.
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
        // Only parameters with no group start a walk. Members are reached through their group and
        // listed beneath it.
        if (!groupOf(*param, params))
            appendWithMembers(param, params, shown);
    }
    return shown;
}

}  // namespace

std::vector<std::string> presetNames(HostEffect& effect)
{
    HostParam* selector = effect.params().find(kPresetSelector);
    // An effect without the preset selector gives no names.
    return selector ? selector->properties().strings(kOfxParamPropChoiceOption) : std::vector<std::string>();
}

std::string paramListing(HostEffect& effect)
{
    // The first row is the header.
    std::vector<std::vector<std::string>> rows = {{"id", "name", "kind", "range", "default"}};
    for (const HostParam* param : shownOrder(effect.params().params()))
        rows.push_back({idOf(*param), labelOf(*param), kindOf(*param), rangeText(*param), defaultText(*param)});
    return alignedTable(rows);
}

namespace {

bool isWholeNumber(const std::string& text)
{
    // Only ASCII digits are accepted. Signs, points and the empty string are not whole numbers.
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Numeric ids as runs: "2-9, 12-17, 27".
std::string idRuns(const std::vector<std::string>& ids)
{
    std::vector<long long> numbers;
    for (const std::string& id : ids) {
        if (isWholeNumber(id))
            numbers.push_back(std::stoll(id));
    }
    std::sort(numbers.begin(), numbers.end());
    std::string text;
    // Consecutive sorted numbers form one run. For example, 2, 3, 4, 9 gives "2-4, 9".
    for (std::size_t start = 0, end = 0; start < numbers.size(); start = end) {
        end = start + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1)
            ++end;
        text += (text.empty() ? "" : ", ") + std::to_string(numbers[start])
            + (end - start > 1 ? "-" + std::to_string(numbers[end - 1]) : "");
    }
    return text;
}

// The choice a --set names: one of the option texts in any case, or the
// position of one.
double choiceValue(const HostParam& param, const std::string& text)
{
    const std::vector<std::string> options = param.properties().strings(kOfxParamPropChoiceOption);
    // An option text is tried first, through findChoice over the option texts.
    if (const std::optional<std::size_t> found = findChoice(options, text))
        return double(*found);
    // Fewer than 10 digits keeps stoull far from overflow. For example, with options a, b and c,
    // "2" gives 2.0 and "3" is refused.
    if (isWholeNumber(text) && text.size() < 10 && std::stoull(text) < options.size())
        return double(std::stoull(text));
    std::string names;
    for (const std::string& option : options)
        names += (names.empty() ? "'" : ", '") + option + "'";
    // The error names every option and the valid positions so that the user can correct the --set.
    throw std::invalid_argument("--set: '" + text + "' is no choice of " + labelOf(param) + " (" + idOf(param)
                                + "); its choices are " + names + ", or their positions " + rangeText(param));
}

}  // namespace

HostParam& findParam(HostEffect& effect, const std::string& idOrName)
{
    std::vector<std::string> ids;
    std::vector<std::string> labels;
    std::vector<HostParam*> params;
    for (const HostParam* param : effect.params().params()) {
        // Parameters without values cannot be set, so they are not found.
        if (param->valueCount() == 0)
            continue;
        // params, ids and labels stay parallel, so the index findChoice returns picks the matching
        // parameter. find gives the non-const pointer the caller needs.
        params.push_back(effect.params().find(param->name()));
        ids.push_back(idOf(*param));
        labels.push_back(labelOf(*param));
    }
    // Ids are tried before labels, so an id wins over a label with the same text.
    for (const auto* names : {&ids, &labels}) {
        if (const std::optional<std::size_t> found = findChoice(*names, idOrName))
            return *params[*found];
    }
    // The full host name, such as "P_12", is tried last.
    if (HostParam* byHostName = effect.params().find(idOrName); byHostName && byHostName->valueCount() > 0)
        return *byHostName;
    // For an unknown numeric text, the error lists the existing ids as runs.
    if (isWholeNumber(idOrName))
        throw std::invalid_argument("unknown parameter id " + idOrName + "; the ids are " + idRuns(ids)
                                    + " (see --list-params)");
    throw std::invalid_argument(unknownChoiceMessage("parameter", idOrName, labels) + " (see --list-params)");
}

std::vector<double> settingValue(const HostParam& param, const std::string& text)
{
    if (param.type() == kOfxParamTypeChoice)
        return std::vector<double>(param.valueCount(), choiceValue(param, text));
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    const std::optional<Range> range = rangeOf(param);
    // Any trailing text, as in "1.5x", is rejected, and so are infinities and NaN.
    if (*end != '\0' || !std::isfinite(value))
        throw std::invalid_argument("--set: '" + text + "' is not a number for " + labelOf(param) + " ("
                                    + idOf(param) + ")" + (range ? ": " + rangeText(param) : std::string()));
    // Both bounds are inclusive. A parameter without a range takes any finite number.
    if (range && (value < range->minimum || value > range->maximum))
        throw std::invalid_argument("--set: " + numberText(value) + " is outside the range of " + labelOf(param)
                                    + " (" + idOf(param) + "): " + rangeText(param));
    // The one number fills every value. For example, "0.5" on an RGB parameter gives {0.5, 0.5,
    // 0.5}.
    return std::vector<double>(param.valueCount(), value);
}

}  // namespace Pentimor::OfxTestHost
