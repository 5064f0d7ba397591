#pragma once

#include <QRadialGradient>
#include <QRectF>

#include <optional>

namespace Orvel::Style {

// The gradient of the dark shadow level's inner spin-box shadow for the
// frame rectangle: black of the alpha at the top-right corner, fading out
// over the box's width. None for a frame rectangle without width or height
// (a box no wider or taller than its pen), which has no inside to shade and
// would give a gradient of zero radius.
std::optional<QRadialGradient> spinBoxShadowGradient(const QRectF& frame, double alpha);

}  // namespace Orvel::Style
