#pragma once

#include <QRect>

#include <optional>
#include <vector>

namespace Orvel::Style::Controls {

// The filled part of a horizontal progress bar and the squares drawn in it.
struct ProgressFill {
    QRect area;                 // clipping rectangle of the filled part
    std::vector<QRect> chunks;  // squares from the start onward
};

struct ProgressValues {
    int minimum = 0;
    int maximum = 0;
    int progress = 0;
};

// The fill of a bar laid out horizontally in rect, with m = int(scale). A busy
// bar (minimum and maximum 0) is a block of busyChunk pixels placed by the
// animation step. Nothing for an empty range, a progress of −1, a fill below
// one pixel, or squares below one pixel.
std::optional<ProgressFill> progressFill(const QRect& rect, const ProgressValues& values, int m, int busyChunk,
                                         int animationStep);

}  // namespace Orvel::Style::Controls
