/*
 * Lays out the filled part of a horizontal progress bar and the squares that make it up, leaving
 * rotation to the caller. It works in 64-bit integers so width-times-progress products cannot
 * overflow int. A busy bar is a fixed-width block whose position cycles with the animation step.
 * Every case where nothing would show returns nullopt instead of an empty fill.
 */
#include "orvellib/style/controls/ProgressGeometry.h"

#include <algorithm>
#include <cstdint>

namespace Orvel::Style::Controls {
namespace {

// Minimum and maximum both zero is the usual Qt convention for an indeterminate, busy bar.
bool isBusy(const ProgressValues& v)
{
    return v.minimum == 0 && v.maximum == 0;
}

}  // namespace

std::optional<ProgressFill> progressFill(const QRect& rect, const ProgressValues& values, int m, int busyChunk,
                                         int animationStep)
{
    const bool busy = isBusy(values);
    // A progress of -1 on a normal bar means "not started", and nothing is filled.
    if (!busy && values.progress == -1)
        return std::nullopt;
    // Usable width is the width minus the margin m and a one-pixel border on each side, clamped at
    // zero. Example: width 100 and m 1 gives 96.
    const std::int64_t avail = std::max<std::int64_t>(0, std::int64_t(rect.width()) - 2 * std::int64_t(m) - 2);
    std::int64_t start = std::int64_t(rect.left()) + m + 1;
    std::int64_t length = 0;
    if (busy) {
        const std::int64_t period = avail + busyChunk;
        if (period < 1)
            return std::nullopt;
        // The double modulo keeps the phase in [0, period) even for a negative step. Example: step
        // -5 and period 106 give -5 % 106 = -5, then +106 = 101, then 101 % 106 = 101.
        const std::int64_t phase = ((std::int64_t(animationStep) % period) + period) % period;
        // At phase 0 the block sits just left of the start, so over one period it slides in from
        // the left and across the whole usable width.
        start += phase - busyChunk;
        length = busyChunk;
    } else {
        if (values.maximum <= values.minimum)
            return std::nullopt;
        const std::int64_t progress = std::clamp(values.progress, values.minimum, values.maximum);
        const std::int64_t range = std::int64_t(values.maximum) - values.minimum;
        // Example: avail 96, range 0..200 and progress 50 give 96 * 50 / 200 = 24 pixels. An
        // out-of-range progress is clamped first.
        length = avail * (progress - values.minimum) / range;
    }
    // q is the inner height and is used as the side of each square.
    const int q = rect.height() - 2 * m - 2;
    if (length < 1 || q < 1)
        return std::nullopt;
    const int top = rect.top() + m + 1;
    const int bottom = rect.bottom() - m - 1;
    ProgressFill fill;
    fill.area = QRect(QPoint(int(start), top), QPoint(int(start + length - 1), bottom));
    const std::int64_t pitch = std::int64_t(q) + m;
    // Squares step by q + m, leaving m-pixel gaps. The last square can run past the fill length
    // and is cut by the area clip. Example: q 10, m 1 and length 24 give offsets 0, 11 and 22, and
    // the third square ends 8 pixels beyond the area.
    for (std::int64_t offset = 0; offset < length; offset += pitch)
        fill.chunks.push_back(
            QRect(QPoint(int(start + offset), top), QPoint(int(start + offset + q - 1), bottom)));
    return fill;
}

}  // namespace Orvel::Style::Controls
