/*
 * Turns one child of a change answer into actions on a host parameter: a value to set or a
 * refusal, and an enabled state to set. It also parses the id out of a host parameter name and
 * picks what an ended batch of changes reports. decideValueChange reads the answer's "force" flag
 * once and hands it to a per-type comparison, so the caller passes the current value and sets only
 * what comes back.
 */
#include "plugins/ofx/ChangeDecision.h"

#include "hostapi/ofx/OfxNames.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Pentimor::OFX {
namespace {

// The smallest slider change applied without "force" (a float constant,
// compared in double).
constexpr float kSliderTolerance = 0.0001f;

// The current value is given as value<T>'s fallback, so when that fallback is used the comparisons
// below find no difference and only "force" sets it.
template <typename T>
T valueOr(const Plugins::ParamEntry& change, T fallback)
{
    return change.value<T>("value", fallback);
}

ValueChange decideDouble(const ParamValue& current, const Plugins::ParamEntry& change, bool force)
{
    // Example: current 0.5 and next 0.50005 differ by 0.00005, which is not above the tolerance,
    // so nothing changes; next 0.5002 is set.
    const double next = valueOr<double>(change, current.number);
    // This check comes before the force test, so forcing never sets a NaN or an infinity.
    if (!std::isfinite(next))
        return {std::nullopt, "not a finite number"};
    // 0.0001f is not exact, so once widened to double the bound is slightly below 0.0001.
    if (force || std::fabs(next - current.number) > double(kSliderTolerance))
        return {ParamValue::ofDouble(next), {}};
    // An empty ValueChange has no value and no refusal, so the parameter keeps its value.
    return {};
}

ValueChange decideChoice(const ParamDef& def, const ParamValue& current, const Plugins::ParamEntry& change,
                         bool force)
{
    // Read wide, so that any integer text is compared with the options
    // instead of overflowing.
    const long long next = valueOr<long long>(change, current.index);
    // Choice indices are 1-based: with 3 options, 1 to 3 are accepted, and 0 and 4 are refused
    // even when forced.
    const long long options = static_cast<long long>(choiceOptions(def.values).size());
    if (next < 1 || next > options)
        return {std::nullopt, "outside the choices"};
    // Here next lies in 1..options, which is the range the int32 cast is given.
    if (force || next != current.index)
        return {ParamValue::ofIndex(static_cast<std::int32_t>(next)), {}};
    return {};
}

}  // namespace

ValueChange decideValueChange(const ParamDef& def, const ParamValue& current, const Plugins::ParamEntry& change)
{
    const bool force = change.flag("force");
    switch (def.s_type) {
    case TypeAngle:
    case TypeSlider:
        return decideDouble(current, change, force);
    case TypeCheckbox: {
        const bool next = valueOr<bool>(change, current.boolean);
        return force || next != current.boolean ? ValueChange {ParamValue::ofBoolean(next), {}} : ValueChange {};
    }
    case TypeCombobox:
        return decideChoice(def, current, change, force);
    case TypeColor: {
        const std::uint32_t next = valueOr<std::uint32_t>(change, current.colour);
        // Only the low 24 bits are compared: 0xFF102030 and 0x00102030 count as equal, so a
        // top-byte change alone needs "force". When a change is set, all 32 bits of next are kept.
        const bool differs = ((next ^ current.colour) & 0x00FFFFFFu) != 0;
        return force || differs ? ValueChange {ParamValue::ofColour(next), {}} : ValueChange {};
    }
    // Any other type gets neither a change nor a refusal.
    default:
        return {};
    }
}

std::optional<bool> decideEnabled(const Plugins::ParamEntry& change, bool enabled, bool secret)
{
    const bool hidden = change.value<bool>("hidden", secret);
    const bool disabled = change.value<bool>("disabled", !enabled);
    const bool off = hidden || disabled;
    const bool on = enabled && !secret;
    // off and on are complements exactly when the answer matches the current state. Example:
    // enabled, not secret, with no "hidden" or "disabled" in the answer gives off false and on
    // true, so nothing is set.
    if (off != on)
        return std::nullopt;
    return !off;
}

std::optional<std::int32_t> paramIdOfName(const std::string& name)
{
    if (name.compare(0, 2, "P_") != 0)
        return std::nullopt;
    const char* digits = name.c_str() + 2;
    // The first character after the optional '-' must be a digit. This stops strtoll from skipping
    // spaces or accepting '+', so "P_ 1" and "P_+1" give none, while "P_-5" gives -5.
    const char* firstDigit = *digits == '-' ? digits + 1 : digits;
    if (*firstDigit < '0' || *firstDigit > '9')
        return std::nullopt;
    // errno is cleared so that ERANGE reflects only this call; the int32 bounds then refuse names
    // such as "P_3000000000".
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(digits, &end, 10);
    if (errno == ERANGE || number < std::numeric_limits<std::int32_t>::min()
        || number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

std::optional<std::int32_t> batchReport(const std::optional<std::string>& reason,
                                        const std::vector<std::int32_t>& userEdits)
{
    // Examples: [7] gives 7 for any reason; [] with the plug-in's own edits gives none; [3,4]
    // gives -1; [] with any other reason, or none, gives -1.
    if (userEdits.size() == 1)
        return userEdits.front();
    if (userEdits.empty() && reason == std::optional<std::string>(kOfxChangePluginEdited))
        return std::nullopt;
    return -1;
}

}  // namespace Pentimor::OFX
