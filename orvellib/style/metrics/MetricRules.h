#pragma once

#include <QStyle>

#include <optional>

namespace Orvel::Style {

struct DrawContext;

// The pixel metrics each drawing level answers itself; no value means the
// level passes the metric on (to its base, or to Qt's common style).
std::optional<int> classicPixelMetric(QStyle::PixelMetric metric, const DrawContext& context);
std::optional<int> modernPixelMetric(QStyle::PixelMetric metric, const DrawContext& context);
std::optional<int> darkShadowPixelMetric(QStyle::PixelMetric metric, const DrawContext& context);

// The custom metrics PM_CustomBase + 1 … + 28 of each level.
std::optional<int> classicCustomMetric(QStyle::PixelMetric metric, const DrawContext& context);
std::optional<int> modernCustomMetric(QStyle::PixelMetric metric, const DrawContext& context);
std::optional<int> darkShadowCustomMetric(QStyle::PixelMetric metric, const DrawContext& context);

// The style hints of the classic and of the modern levels.
std::optional<int> classicStyleHint(QStyle::StyleHint hint, const DrawContext& context,
                                    QStyleHintReturn* returnData);
std::optional<int> modernStyleHint(QStyle::StyleHint hint, const DrawContext& context,
                                   QStyleHintReturn* returnData);

}  // namespace Orvel::Style
