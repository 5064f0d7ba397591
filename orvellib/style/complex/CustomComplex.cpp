/*
 * Draws the style's own complex controls, per level: icon buttons, large and small colour
 * selectors, and the colour-component slider. Each drawer casts with ownOptionCast and, when the
 * cast fails, draws nothing but still reports the control handled. Selector drawers share
 * drawSelector, which asks the proxy for the four part rectangles and outlines each one through
 * SelectorPainter. Slider drawers share componentSlider's measurements, then draw a bar and a
 * marker polygon through drawMarker.
 */
#include "orvellib/style/complex/FocusFrame.h"
#include "orvellib/style/complex/OwnComplexControls.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/support/StylePens.h"

#include <QPainter>
#include <QPolygonF>
#include <QWidget>

namespace Orvel::Style::Complex {
namespace {

using Id = ExtendedColorId;

// The four parts of a colour selector, as sub-element numbers.
struct SelectorParts {
    QStyle::SubElement front;
    QStyle::SubElement back;
    QStyle::SubElement resetBlack;
    QStyle::SubElement resetWhite;
};

// The two sizes are drawn the same way and differ only in sub-element numbers, so the proxy's
// subElementRect alone decides their geometry.
constexpr SelectorParts largeSelector {SE_ColorSelectorFront, SE_ColorSelectorBack, SE_ColorSelectorResetBlack,
                                       SE_ColorSelectorResetWhite};
constexpr SelectorParts smallSelector {SE_SmallSelectorFront, SE_SmallSelectorBack, SE_SmallSelectorResetBlack,
                                       SE_SmallSelectorResetWhite};

// Draws one part of a selector: square-cornered on the classic level, round
// on the modern ones. The outline lies on the rectangle's edge pixels.
class SelectorPainter {
public:
    SelectorPainter(QPainter* painter, int radius)
        : painter_(painter)
        , radius_(radius)
    {
        // Antialiasing is switched on once here and never switched off; drawSelector's guard
        // restores the painter afterwards.
        if (radius_ > 0)
            painter_->setRenderHint(QPainter::Antialiasing, true);
    }

    // Round outlines are shrunk half a pixel on every side so the antialiased stroke is centred on
    // the edge pixels. Square outlines lose one pixel on the right and bottom because a one-pixel
    // pen on drawRect reaches one pixel past those edges. For example, a rectangle spanning 0..9
    // is outlined exactly on columns 0 and 9.
    void outline(const QRect& rect, const QPen& pen, const QBrush& brush = Qt::NoBrush) const
    {
        painter_->setPen(pen);
        painter_->setBrush(brush);
        if (radius_ > 0)
            painter_->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
        else
            painter_->drawRect(rect.adjusted(0, 0, -1, -1));
    }

private:
    QPainter* painter_;
    int radius_;
};

void drawSelector(const DrawContext& c, const SelectorParts& parts, bool modern)
{
    const auto* option = ownOptionCast<StyleOptionColorSelector>(c.option);
    if (!option)
        return;
    const PainterStateGuard guard(c.painter, true);
    const QStyle* proxy = c.style->proxy();
    // The rectangles come through the proxy, so a style wrapping this one can move the parts.
    const QRect front = proxy->subElementRect(parts.front, option, c.widget);
    const QRect back = proxy->subElementRect(parts.back, option, c.widget);
    const QRect resetBlack = proxy->subElementRect(parts.resetBlack, option, c.widget);
    const QRect resetWhite = proxy->subElementRect(parts.resetWhite, option, c.widget);
    // Captured before any outline changes the pen, so the back square is outlined in whatever pen
    // the painter came in with.
    const QPen entryPen = c.painter->pen();
    // The radius is 2 scaled and rounded, so scale 1.5 gives 3. The classic level uses 0, which
    // gives square corners and no antialiasing.
    const SelectorPainter part(c.painter, modern ? qRound(2 * c.scale) : 0);
    const bool focus = modern && option->state.testFlag(QStyle::State_HasFocus);
    const QPen focusPen(c.ext(Id::OnKeyBoardFocusColor, QColor()));

    // The back is drawn before the front, so the front's rings and fill overlap it. The focus ring
    // sits one pixel outside the back and two outside the front, because the front's black ring
    // already takes the first pixel.
    if (focus)
        part.outline(back.adjusted(-1, -1, 1, 1), focusPen);
    part.outline(back, entryPen, option->background);
    // An inner line one pixel inside the back's outline, in the application's WindowBase colour,
    // with no fill.
    part.outline(back.adjusted(1, 1, -1, -1), QPen(DrawContext::appExt(Id::WindowBase, QColor())));

    if (focus)
        part.outline(front.adjusted(-2, -2, 2, 2), focusPen);
    part.outline(front.adjusted(-1, -1, 1, 1), QPen(Qt::black, 0));
    part.outline(front, QPen(Qt::white), option->foreground);

    // The reset swatches are painted in opposite colours: white with a black outline, and black
    // with a white outline.
    part.outline(resetWhite, QPen(Qt::black), Qt::white);
    part.outline(resetBlack, QPen(Qt::white), Qt::black);
}

// What every level of the colour-component slider measures: the contents
// rectangle (the widget's, else the option's), the control thickness, the
// inset s, the marker position p and the application's scale truncated.
struct ComponentSlider {
    // When option is null the cast failed, every other field keeps its zero, and the drawers stop.
    const StyleOptionColorComponentSlider* option = nullptr;
    QRect cr;
    int ct = 0;
    int s = 0;
    double p = 0;
    int k = 0;
};

ComponentSlider componentSlider(const DrawContext& c)
{
    ComponentSlider in;
    in.option = ownOptionCast<StyleOptionColorComponentSlider>(c.option);
    if (!in.option)
        return in;
    // The widget's contents rectangle takes precedence, so its margins narrow the bar.
    in.cr = c.widget ? c.widget->contentsRect() : in.option->rect;
    in.ct = c.style->proxy()->pixelMetric(QStyle::PM_SliderControlThickness, in.option, c.widget);
    in.s = in.option->inset;
    in.p = in.option->markerPosition;
    // The scale is truncated, so 1.5 gives k = 1 and 2.75 gives k = 2.
    in.k = int(styleScale());
    return in;
}

// The modern bar: from the top to half the control thickness.
QRect modernBar(const ComponentSlider& in)
{
    // The top is fixed at y 1, not cr.top(). The bottom is half the thickness by integer division,
    // so thickness 20 gives rows 1..10.
    return QRect(QPoint(in.cr.left() + in.s, 1), QPoint(in.cr.right() - in.s, in.ct / 2));
}

// The bar, then its outline one pixel up and left of it.
void drawSliderBar(const DrawContext& c, const QRect& bar, const QBrush& brush)
{
    c.painter->fillRect(bar, brush);
    c.painter->setPen(Qt::darkGray);
    c.painter->setBrush(Qt::NoBrush);
    // With the one-pixel pen, the shifted rectangle's outline covers from left−1 to right and from
    // top−1 to bottom. The left and top lines therefore sit outside the bar, while the right and
    // bottom lines lie on its last column and row.
    c.painter->drawRect(bar.adjusted(-1, -1, -1, -1));
}

void drawMarker(const DrawContext& c, const QPolygonF& marker, const QColor& pen, const QBrush& brush)
{
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    // A 1.1-wide pen with antialiasing, for every level's marker.
    c.painter->setPen(stylePen(pen, 1.1));
    c.painter->setBrush(brush);
    c.painter->drawPolygon(marker);
}

}  // namespace

bool classicIconButton(const DrawContext& c)
{
    const auto* option = ownOptionCast<StyleOptionIconButton>(c.option);
    // Qt renders the icon's mode into a pixmap of the rectangle's size, which
    // cannot be painted on when the rectangle is empty.
    if (!option || option->icon.isNull() || option->rect.isEmpty())
        return true;
    // The mode is chosen in this order: disabled, then down (Selected), then hovered (Active). The
    // On/Off state comes from checked alone.
    QIcon::Mode mode = QIcon::Normal;
    if (!option->state.testFlag(QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if (option->down)
        mode = QIcon::Selected;
    else if (option->state.testFlag(QStyle::State_MouseOver))
        mode = QIcon::Active;
    const PainterStateGuard guard(c.painter, true);
    option->icon.paint(c.painter, option->rect, Qt::AlignCenter, mode, option->checked ? QIcon::On : QIcon::Off);
    return true;
}

bool modernIconButton(const DrawContext& c)
{
    // The cast is checked here as well, so no focus frame is drawn for an option that is not an
    // icon button's.
    if (!ownOptionCast<StyleOptionIconButton>(c.option))
        return true;
    classicIconButton(c);
    drawFocusFrame(c.style, c.option, c.painter);
    return true;
}

bool classicColorSelector(const DrawContext& c)
{
    drawSelector(c, largeSelector, false);
    return true;
}

bool modernColorSelector(const DrawContext& c)
{
    drawSelector(c, largeSelector, true);
    return true;
}

bool classicSmallColorSelector(const DrawContext& c)
{
    drawSelector(c, smallSelector, false);
    return true;
}

bool modernSmallColorSelector(const DrawContext& c)
{
    drawSelector(c, smallSelector, true);
    return true;
}

bool classicColorComponentSlider(const DrawContext& c)
{
    const ComponentSlider in = componentSlider(c);
    if (!in.option)
        return true;
    const PainterStateGuard guard(c.painter, true);
    const int s = in.s;
    const double p = in.p;
    // The bar is centred from y 0, not from cr.top(). For example, height 30 and thickness 10 give
    // top 10 and bar rows 10..19.
    const int top = (in.cr.height() - in.ct) / 2;
    drawSliderBar(c, QRect(QPoint(in.cr.left() + s, top), QPoint(in.cr.right() - s, top + in.ct - 1)),
                  in.option->barBrush);
    // The marker is a diamond 2s wide and 2s tall, with its top corner at y0 just above the bar.
    // For example, s = 4, k = 1 and top 10 give y0 = 8, so the diamond spans y 8..16 and x p..p+8.
    const double y0 = top - 1 - in.k;
    drawMarker(c, QPolygonF({{p + s, y0}, {p, y0 + s}, {p + s, y0 + 2 * s}, {p + 2 * s, y0 + s}}),
               DrawContext::appExt(Id::RGBSliderHandleColor, QColor()), Qt::white);
    return true;
}

bool modernColorComponentSlider(const DrawContext& c)
{
    const ComponentSlider in = componentSlider(c);
    if (!in.option)
        return true;
    const PainterStateGuard guard(c.painter, true);
    drawSliderBar(c, modernBar(in), in.option->barBrush);
    // The triangle points up, with its apex at 2s−1−k and its base at 3s+2−k. For example, s = 4
    // and k = 1 give an apex at y 6 and a base at y 13.
    const double base = 3 * in.s + 2 - in.k;
    drawMarker(c, QPolygonF({{in.p + in.s, 2.0 * in.s - 1 - in.k}, {in.p, base}, {in.p + 2 * in.s, base}}),
               DrawContext::appExt(Id::RGBSliderHandleColor, QColor()), Qt::white);
    return true;
}

bool darkShadowColorComponentSlider(const DrawContext& c)
{
    const ComponentSlider in = componentSlider(c);
    if (!in.option)
        return true;
    const PainterStateGuard guard(c.painter, true);
    // The bar is a rounded rectangle with no shifted outline, unlike drawSliderBar's. Its radius
    // is 3 scaled and rounded.
    const int radius = qRound(3 * styleScale());
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    c.painter->setPen(Qt::darkGray);
    c.painter->setBrush(in.option->barBrush);
    c.painter->drawRoundedRect(modernBar(in), radius, radius);
    // The same triangle as the modern level, one pixel lower: the apex is at 2s−k and the base at
    // 3s+3−k.
    const double base = 3 * in.s + 3 - in.k;
    drawMarker(c, QPolygonF({{in.p + in.s, 2.0 * in.s - in.k}, {in.p, base}, {in.p + 2 * in.s, base}}),
               DrawContext::appExt(Id::SliderHandleColor, QColor()), c.ext(Id::SliderHandleColor, QColor()));
    return true;
}

}  // namespace Orvel::Style::Complex
