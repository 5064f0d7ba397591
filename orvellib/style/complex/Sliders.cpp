/*
 * Paints sliders at the classic, modern and dark-shadow levels and answers their sub-control
 * rectangles. The rectangle entry points copy the option's values and the style's pixel metrics
 * into a SliderLayoutInput and pass it to the geometry functions. The painters read the groove and
 * handle back through the style's subControlRect, so drawing follows whatever layout the style
 * answers. The classic painter draws ticks, then the groove, then the handle, each only when its
 * sub-control is asked for. The two modern levels share one painter.
 */
#include "orvellib/style/complex/ComplexControls.h"
#include "orvellib/style/complex/SliderGeometry.h"
#include "orvellib/style/complex/SliderTicks.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QStyleOptionSlider>

namespace Orvel::Style::Complex {
namespace {

using Id = ExtendedColorId;

// Leaves natural at its default; only the classic rectangle fills it in, because only its centring
// uses it.
SliderLayoutInput layoutInput(const OrvelStyle* style, const QStyleOptionSlider& option, const QWidget* widget)
{
    SliderLayoutInput in;
    in.rect = option.rect;
    in.orientation = option.orientation;
    in.minimum = option.minimum;
    in.maximum = option.maximum;
    in.position = option.sliderPosition;
    in.upsideDown = option.upsideDown;
    in.thickness = style->pixelMetric(QStyle::PM_SliderThickness, &option, widget);
    in.controlThickness = style->pixelMetric(QStyle::PM_SliderControlThickness, &option, widget);
    in.length = style->pixelMetric(QStyle::PM_SliderLength, &option, widget);
    in.tickOffset = style->pixelMetric(QStyle::PM_SliderTickmarkOffset, &option, widget);
    in.ticksAbove = option.tickPosition & QSlider::TicksAbove;
    in.available = style->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, widget);
    return in;
}

// Asks the style rather than the geometry functions, so painting uses whatever rectangle the style
// answers for that sub-control.
QRect sliderRect(const DrawContext& c, const QStyleOptionSlider& option, QStyle::SubControl sub)
{
    return c.style->subControlRect(QStyle::CC_Slider, &option, sub, c.widget);
}

int metric(const DrawContext& c, QStyle::PixelMetric pm)
{
    return c.style->pixelMetric(pm, c.option, c.widget);
}

void drawClassicTicks(const DrawContext& c, const QStyleOptionSlider& option, const QRect& groove, int tickOffset)
{
    SliderTickInput in;
    in.groove = groove;
    in.orientation = option.orientation;
    in.sides = option.tickPosition;
    in.minimum = option.minimum;
    in.maximum = option.maximum;
    in.tickInterval = option.tickInterval;
    in.singleStep = option.singleStep;
    in.pageStep = option.pageStep;
    in.available = metric(c, QStyle::PM_SliderSpaceAvailable);
    in.handleLength = metric(c, QStyle::PM_SliderLength);
    in.tickOffset = tickOffset;
    in.scale = c.scale;
    const QColor tickColour = DrawContext::appExt(Id::NavigatorTicks, QColor(179, 179, 179));
    const QColor background = option.palette.color(QPalette::Window);
    // The pen is set anew for each tick, because drawing the blended end pixel leaves the previous
    // tick's blend colour in it.
    for (const SliderTick& tick : sliderTicks(in)) {
        c.painter->setPen(tickColour);
        c.painter->drawLine(tick.inner, tick.outer);
        c.painter->setPen(mixColors(background, tickColour, tick.blendPercent));
        c.painter->drawPoint(tick.outer);
    }
}

void drawClassicGroove(const DrawContext& c, const QStyleOptionSlider& option, const QRect& groove)
{
    // The option's own groove brush wins; without one, the groove takes the palette's button
    // brush.
    c.painter->setBrush(sliderGrooveBrush(&option).value_or(option.palette.brush(QPalette::Button)));
    c.painter->setPen(option.palette.color(QPalette::Active, QPalette::Midlight));
    // One pixel is taken off the right and bottom, because an aliased one-pixel outline of a QRect
    // covers one column and one row beyond it. The drawn frame therefore fills exactly the groove.
    c.painter->drawRect(QRect(groove.topLeft(), QPoint(groove.right() - 1, groove.bottom() - 1)));
}

QColor classicHandleFill(const QStyleOptionSlider& option)
{
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    // Enabled handles are lightened to 120% and disabled ones to 105%. A hovered handle is
    // lightened again: by 120% when sunken or on, else by 110%.
    QColor fill = option.palette.color(QPalette::Button).lighter(enabled ? 120 : 105);
    if (enabled && option.state.testFlag(QStyle::State_MouseOver)
        && (option.activeSubControls & QStyle::SC_SliderHandle))
        fill = fill.lighter(option.state & (QStyle::State_Sunken | QStyle::State_On) ? 120 : 110);
    return fill;
}

// A rectangular handle with three grip lines across its middle.
void drawClassicHandle(const DrawContext& c, const QStyleOptionSlider& option)
{
    QColor frame = c.ext(Id::SliderFrame, option.palette.color(QPalette::Active, QPalette::Mid));
    if (!option.state.testFlag(QStyle::State_Enabled))
        frame = mixColors(frame, option.palette.color(QPalette::Active, QPalette::Window), 75);
    const int half = (metric(c, QStyle::PM_SliderThickness) - metric(c, QStyle::PM_SliderControlThickness)) / 2;
    const QRect h = sliderRect(c, option, QStyle::SC_SliderHandle);
    // Inset by half at the top and bottom, and drawn one short on the right and bottom so the
    // one-pixel outline stays inside h.
    const QRect box(QPoint(h.left(), h.top() + half), QPoint(h.right() - 1, h.bottom() - 1 - half));
    c.painter->setPen(frame);
    c.painter->setBrush(classicHandleFill(option));
    c.painter->drawRect(box);

    c.painter->setPen(option.palette.color(QPalette::Active, QPalette::Midlight));
    // Scaled sizes are truncated to whole pixels. At scale 1.5, e is 0 and d is 3, so the three
    // grip lines sit 3 pixels apart.
    const int e = int(0.5 * c.scale);
    const int d = int(2 * c.scale);
    if (option.orientation == Qt::Horizontal) {
        // The middle column of the box's span, plus one. The grip lines run between the top and
        // bottom outlines, kept e further in.
        const int cx = (h.left() + h.right() - 1) / 2 + 1;
        const int y1 = h.top() + half + e + 1;
        const int y2 = h.bottom() - 1 - half - e;
        for (const int x : {cx - d, cx, cx + d})
            c.painter->drawLine(x, y1, x, y2);
    } else {
        const int cy = (box.top() + box.bottom()) / 2 + 1;
        const int x1 = h.left() + e + 1;
        const int x2 = h.right() - 1 - e;
        for (const int y : {cy, cy + d, cy - d})
            c.painter->drawLine(x1, y, x2, y);
    }
}

// The modern track in two parts split at the handle's centre: the value part
// towards the left or top end and the rest.
struct TrackParts {
    QRectF value;
    QRectF rest;
};

// The track is PM_SliderTrackThickness, scaled and centred within the slider thickness; a
// thickness of 20 and a track of 4 start it 8 pixels in. The split sits at the handle's centre. A
// handle with left 40 and width 16 gives 48, so the value part ends at column 47 and the rest runs
// from 48 through the groove's last column.
TrackParts trackParts(const DrawContext& c, const QRect& groove, const QRect& handle, bool horizontal)
{
    const int trackThickness = int(c.style->scaled(metric(c, PM_SliderTrackThickness)));
    const int off = (metric(c, QStyle::PM_SliderThickness) - trackThickness) / 2;
    if (horizontal) {
        const int top = groove.top() + off;
        const int split = handle.left() + handle.width() / 2;
        return {QRectF(groove.left(), top, split - groove.left(), trackThickness),
                QRectF(split, top, groove.right() - split + 1, trackThickness)};
    }
    const int left = groove.left() + off;
    const int split = handle.top() + handle.height() / 2;
    return {QRectF(left, groove.top(), trackThickness, split - groove.top()),
            QRectF(left, split, trackThickness, groove.bottom() - split + 1)};
}

void drawRoundHandle(const DrawContext& c, const QStyleOptionSlider& option, const QRect& h)
{
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    c.painter->setBrush(c.ext(enabled ? Id::SliderHandleColor : Id::SliderDisableHandleColor, QColor()));
    c.painter->setPen(
        QPen(c.ext(enabled ? Id::SliderHandleFrameColor : Id::SliderDisableHandleFrameColor, QColor())));
    // Inset by half a pixel and made one pixel smaller, so the antialiased outline runs through
    // the centres of h's edge pixels.
    c.painter->drawEllipse(QRectF(h.left() + 0.5, h.top() + 0.5, h.width() - 1, h.height() - 1));
}

// Both modern levels: the track in the value and rest colours (or the
// option's groove brush), then the round handle. The shadowed level rounds
// and outlines the track parts. Antialiasing returns to its entry value.
bool modernLevelSlider(const DrawContext& c, bool darkShadow)
{
    const auto* option = qstyleoption_cast<const QStyleOptionSlider*>(c.option);
    // Any other option draws nothing and still returns true.
    if (!option)
        return true;
    const PainterStateGuard guard(c.painter, true);
    QBrush value = c.ext(Id::SliderLeftColor, QColor());
    // The shadowed level has its own rest colour; the plain level darkens the window base by 120.
    QBrush rest = darkShadow ? c.ext(Id::SliderRightColor, QColor()) : c.ext(Id::WindowBase, QColor()).darker(120);
    // A groove brush on the option paints both parts alike.
    if (const auto brush = sliderGrooveBrush(option))
        value = rest = *brush;
    const QRect g = sliderRect(c, *option, QStyle::SC_SliderGroove);
    const QRect h = sliderRect(c, *option, QStyle::SC_SliderHandle);
    const TrackParts parts = trackParts(c, g, h, option->orientation == Qt::Horizontal);
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    // A corner radius of 3 at the style scale, rounded: a scale of 1.5 gives 4.5, which qRound
    // makes 5.
    const double radius = qRound(3 * styleScale());
    const QPen outline(option->palette.color(QPalette::Active, QPalette::Midlight));
    for (const auto& [part, brush] : {std::pair(parts.value, value), std::pair(parts.rest, rest)}) {
        // Skips a part with a width or height of 0 or less, such as when the track thickness is 0.
        if (part.isEmpty())
            continue;
        if (!darkShadow) {
            c.painter->fillRect(part, brush);
            continue;
        }
        QPainterPath path;
        path.addRoundedRect(part, radius, radius);
        c.painter->setPen(outline);
        // The outline is stroked first and the fill laid over it, so the fill covers the stroke's
        // inner half and only its outer half shows.
        c.painter->drawRoundedRect(part, radius, radius);
        c.painter->fillPath(path, brush);
    }
    drawRoundHandle(c, *option, h);
    return true;
}

}  // namespace

bool classicSlider(const DrawContext& c)
{
    const auto* option = qstyleoption_cast<const QStyleOptionSlider*>(c.option);
    if (!option)
        return true;
    const PainterStateGuard guard(c.painter, false);
    const QRect groove = sliderRect(c, *option, QStyle::SC_SliderGroove);
    const int tickOffset = metric(c, QStyle::PM_SliderTickmarkOffset);
    // Ticks need both a positive tick-mark offset, which gives them their room, and the tick-marks
    // sub-control.
    if (tickOffset > 0 && (option->subControls & QStyle::SC_SliderTickmarks))
        drawClassicTicks(c, *option, groove, tickOffset);
    if (option->subControls & QStyle::SC_SliderGroove)
        drawClassicGroove(c, *option, groove);
    if (option->subControls & QStyle::SC_SliderHandle)
        drawClassicHandle(c, *option);
    return true;
}

bool modernSlider(const DrawContext& c)
{
    return modernLevelSlider(c, false);
}

bool darkShadowSlider(const DrawContext& c)
{
    return modernLevelSlider(c, true);
}

std::optional<QRect> classicSliderRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                       QStyle::SubControl sub, const QWidget* widget)
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
        return std::nullopt;
    SliderLayoutInput in = layoutInput(style, *slider, widget);
    // The natural size is the style's size from contents for the slider's own rectangle size. The
    // classic geometry uses it to centre the slider across.
    in.natural = style->sizeFromContents(QStyle::CT_Slider, slider, slider->rect.size(), widget);
    return Style::classicSliderRect(in, sub);
}

std::optional<QRect> modernSliderRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                      QStyle::SubControl sub, const QWidget* widget)
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
        return std::nullopt;
    return Style::modernSliderRect(layoutInput(style, *slider, widget), sub);
}

}  // namespace Orvel::Style::Complex
