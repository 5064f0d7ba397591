#include "orvellib/style/complex/SliderTicks.h"

#include "orvellib/style/complex/SliderRange.h"

#include <algorithm>
#include <cstdint>

namespace Orvel::Style {
namespace {

// Where QStyle::sliderPositionFromValue puts a value, as the tick step's
// choice asks it (the values 0 and the single step, not the minimum and the
// minimum plus the step): a value in the range at its pixel, one below it at
// 0 and one above it at the minimum's own number, which Qt returns there. In
// 64 bits, so the difference of two answers never overflows.
std::int64_t qtPosition(const SliderTickInput& in, int value)
{
    if (in.available <= 0 || in.maximum <= in.minimum || value < in.minimum)
        return 0;
    if (value > in.maximum)
        return in.minimum;
    return sliderPixelOffset(in.minimum, in.maximum, value, in.available);
}

// The value step between ticks: the tick interval, or without one the single
// step when Qt's positions of the single step and of 0 lie more than two
// pixels apart, else the page step; then grown until neighbouring ticks lie
// at least a pixel apart.
std::int64_t tickStep(const SliderTickInput& in)
{
    int interval = in.tickInterval;
    if (interval < 1) {
        const std::int64_t moved = qtPosition(in, in.singleStep) - qtPosition(in, 0);
        interval = moved > 2 ? in.singleStep : in.pageStep;
    }
    const std::int64_t step = std::max(1, interval);
    const std::int64_t range = std::int64_t(in.maximum) - in.minimum;
    const std::int64_t span = std::max(1, in.available) * step;
    if (span >= range)
        return step;
    return (range + span - 1) / span * step;
}

}  // namespace

std::vector<SliderTick> sliderTicks(const SliderTickInput& in)
{
    std::vector<SliderTick> ticks;
    const bool above = in.sides & QSlider::TicksAbove;
    const bool below = in.sides & QSlider::TicksBelow;
    if (!above && !below)
        return ticks;
    const QRect& g = in.groove;
    const bool horizontal = in.orientation == Qt::Horizontal;
    const std::int64_t minimum = in.minimum;
    const std::int64_t maximum = in.maximum;
    const std::int64_t range = maximum - minimum;
    const std::int64_t step = tickStep(in);
    const int start = (horizontal ? g.left() : g.top()) + in.handleLength / 2;
    const int innerA = int((horizontal ? g.top() : g.left()) - 3 * in.scale);
    const int innerB = int((horizontal ? g.bottom() : g.right()) + 3 * in.scale);
    const int outerA = (horizontal ? g.top() : g.left()) - in.tickOffset;
    const int outerB = (horizontal ? g.bottom() : g.right()) + in.tickOffset;
    const auto at = [horizontal](int along, int across) {
        return horizontal ? QPoint(along, across) : QPoint(across, along);
    };
    for (std::int64_t v = minimum; v <= maximum + 1; v += step) {
        if (v == maximum + 1 && step < 2)
            break;
        const int value = int(std::min(v, maximum));
        const int pos = start + sliderPixelOffset(in.minimum, in.maximum, value, in.available);
        const double lengthF = range > 0 ? double(maximum - value) * (in.tickOffset - 3 * in.scale) / double(range)
                                         : 0.0;
        const int length = int(lengthF);
        const int blend = int((lengthF - length) * 100);
        if (above)
            ticks.push_back({at(pos, innerA), at(pos, outerA + length), blend});
        if (below)
            ticks.push_back({at(pos, innerB), at(pos, outerB - length), blend});
    }
    return ticks;
}

}  // namespace Orvel::Style
