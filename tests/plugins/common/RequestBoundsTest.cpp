// The render bound from the frame size and from PENTIMOR_RENDER_TIMEOUT,
// whatever the variable holds: never beyond what the clock can count.

#include "plugins/common/RequestBounds.h"

#include "VRPC/CountedWait.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace Pentimor::Plugins {
namespace {

using std::chrono::seconds;

// Any number in the variable at or above this count is expected to come back as this bound, so it
// is the ceiling every case below is held to.
constexpr seconds kLongest = Orvel::VRPC::kLongestWaitBound;

// Sets or clears kRenderTimeoutVariable for one scope and puts back the value it had before, or
// removes it again if it was unset, when the scope ends.
class ScopedVariable {
public:
    explicit ScopedVariable(const std::optional<std::string>& value)
    {
        // Read before the change so that the destructor can restore it.
        if (const char* old = std::getenv(kRenderTimeoutVariable))
            saved_ = old;
        if (value)
            ::setenv(kRenderTimeoutVariable, value->c_str(), 1);
        else
            ::unsetenv(kRenderTimeoutVariable);
    }
    ~ScopedVariable()
    {
        if (saved_)
            ::setenv(kRenderTimeoutVariable, saved_->c_str(), 1);
        else
            ::unsetenv(kRenderTimeoutVariable);
    }
    // Copying is deleted so that the earlier value is restored once, not once per copy.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Empty when the variable was unset before this object changed it.
    std::optional<std::string> saved_;
};

TEST(RenderBound, ComesFromTheVariableHeldToTheClock)
{
    // Expected for a 1000 x 1000 frame whenever the variable gives no usable number.
    const seconds forMillionPixels {120};
    // Zero, negative, suffixed, empty and non-numeric texts fall back to the frame's bound, while
    // a large positive text is cut to kLongest. A text below the lowest long value falls back
    // rather than being cut.
    const struct {
        std::optional<std::string> variable;
        seconds bound;
    } cases[] = {
        {std::nullopt, forMillionPixels},
        {"8", seconds(8)},
        {"0", forMillionPixels},
        {"-5", forMillionPixels},
        {"8s", forMillionPixels},
        {"", forMillionPixels},
        {"abc", forMillionPixels},
        {std::to_string(kLongest.count()), kLongest},
        {std::to_string(kLongest.count() + 1), kLongest},
        {"10000000000", kLongest},
        {"9223372036854775807", kLongest},
        {"99999999999999999999", kLongest},
        {"-99999999999999999999", forMillionPixels},
    };
    for (const auto& check : cases) {
        // Declared inside the loop, so each case sets the variable afresh and restores it before
        // the next.
        const ScopedVariable variable(check.variable);
        EXPECT_EQ(renderBound(1000, 1000), check.bound) << check.variable.value_or("(unset)");
    }
}

TEST(RenderBound, OfTheLargestFrameIsHeldToTheClock)
{
    const ScopedVariable variable(std::nullopt);
    // The pixel count INT32_MAX squared is far beyond 32 bits, yet the bound is expected to stop
    // at kLongest.
    EXPECT_EQ(renderBound(INT32_MAX, INT32_MAX), kLongest);
    EXPECT_EQ(renderBound(3840, 2160), seconds(600));
    EXPECT_EQ(renderBound(-1, 5), seconds(60));
}

}  // namespace
}  // namespace Pentimor::Plugins
