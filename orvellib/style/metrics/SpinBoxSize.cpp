/*
 * Computes the classic spin box size hint from a spin box option, returning no value for any other
 * option. The height is a scaled constant passed through Scaled::odd. The width comes from asking
 * subControlRect for the edit field of a copy of the option at two sample sizes, so the caller's
 * option is never changed.
 */
#include "orvellib/style/metrics/ContentSizes.h"

#include "orvellib/style/metrics/MetricValues.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/ScaledValues.h"

#include <QStyleOption>

#include <algorithm>

namespace Orvel::Style {

namespace C = Metrics::Classic;

std::optional<QSize> classicSpinBoxSize(const DrawContext& c, const QSize& contents)
{
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(c.option);
    if (!spin)
        return std::nullopt;
    const int sample = spin->fontMetrics.horizontalAdvance(QStringLiteral("1000"));
    const int height = Scaled::odd(Scaled::trunc(C::SpinBoxHeight, c.scale));
    const int frame = spin->frame ? c.style->pixelMetric(QStyle::PM_SpinBoxFrameWidth, c.option, c.widget) : 0;

    // The edit field of a sample spin box tells how much room the buttons and
    // frame take at two sizes.
    QStyleOptionSpinBox probe = *spin;
    auto editField = [&c, &probe](int width, int h) {
        probe.rect = QRect(probe.rect.topLeft(), QSize(width, h));
        return c.style->subControlRect(QStyle::CC_SpinBox, &probe, QStyle::SC_SpinBoxEditField, c.widget);
    };
    const QRect first = editField(sample + C::SpinBoxSampleExtra, height + C::SpinBoxVerticalExtra);
    const int w1 = first.width();
    const int e1 = first.height();
    const int w2 =
        editField(2 * sample + C::SpinBoxEditExtra - w1, 2 * height + C::SpinBoxVerticalExtra - e1).width();
    // Takes the wider of two widths: the contents plus one height plus both frames, or what the
    // two probes imply. The frame counts only when spin->frame is set.
    const int width = std::max(contents.width() + height + 2 * frame, 3 * sample + C::SpinBoxWidthExtra - w1 - w2);
    return QSize(width, height);
}

}  // namespace Orvel::Style
