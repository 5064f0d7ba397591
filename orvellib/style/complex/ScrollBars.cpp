/*
 * Paints scroll bars and answers their sub-control rectangles for the classic, modern and
 * dark-shadow levels. layoutInput copies the slider option and the style's metrics into a
 * ScrollBarLayoutInput, and the geometry functions turn that into rectangles. Drawing asks the
 * style's subControlRect for each piece's rectangle and draws it through drawControl on one shared
 * copy of the option. The classic level draws seven pieces. The modern levels paint a background
 * with border lines and then only the slider.
 */
#include "orvellib/style/complex/ComplexControls.h"
#include "orvellib/style/complex/ScrollBarGeometry.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StylePens.h"

#include <QLineF>
#include <QPainter>
#include <QStyleOptionSlider>

namespace Orvel::Style::Complex {
namespace {

ScrollBarLayoutInput layoutInput(const OrvelStyle* style, const QStyleOptionSlider& option, const QWidget* widget)
{
    ScrollBarLayoutInput in;
    in.rect = option.rect;
    in.orientation = option.orientation;
    in.direction = option.direction;
    in.enabled = option.state.testFlag(QStyle::State_Enabled);
    in.minimum = option.minimum;
    in.maximum = option.maximum;
    in.position = option.sliderPosition;
    in.pageStep = option.pageStep;
    in.upsideDown = option.upsideDown;
    // The extent is asked through proxy(), while the slider minimum comes from this style
    // directly.
    in.extent = style->proxy()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, widget);
    in.sliderMin = style->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, widget);
    // A "ScrollOver" shape makes the classic add-line button one pixel longer.
    in.scrollOver = shapeOf(widget) == QLatin1String("ScrollOver");
    return in;
}

// A copy of the option for drawing its pieces: a bar with nothing to scroll
// is drawn disabled.
QStyleOptionSlider pieceOption(const QStyleOptionSlider& option)
{
    QStyleOptionSlider copy = option;
    // With minimum equal to maximum there is nothing to scroll, so every piece drawn from the copy
    // looks disabled.
    if (copy.minimum == copy.maximum)
        copy.state &= ~QStyle::State_Enabled;
    return copy;
}

// Draws one piece with the copy when its rectangle is valid; only an active
// piece keeps the sunken and hover states.
void drawPiece(const DrawContext& c, const QStyleOptionSlider& option, QStyleOptionSlider& copy,
               QStyle::State baseState, QStyle::SubControl sub, QStyle::ControlElement element)
{
    // A piece the option does not request is skipped.
    if (!(option.subControls & sub))
        return;
    // The state is reset on each call because the copy is shared across pieces and an earlier
    // piece may have cleared its sunken or hover bits.
    copy.state = baseState;
    copy.rect = c.style->subControlRect(QStyle::CC_ScrollBar, &option, sub, c.widget);
    // Pieces with empty rectangles draw nothing, such as a disabled slider or the modern level's
    // arrow buttons.
    if (!copy.rect.isValid())
        return;
    if (!(option.activeSubControls & sub))
        copy.state &= ~(QStyle::State_Sunken | QStyle::State_MouseOver);
    c.style->drawControl(element, &copy, c.painter, c.widget);
}

// The modern background and border lines; the dark shadow level adds its
// end and dock lines.
void modernBackground(const DrawContext& c, const QStyleOptionSlider& option, bool darkShadow)
{
    const PainterStateGuard guard(c.painter, false);
    const QRect r = option.rect;
    // The dark-shadow level fills with Base, the others with Window.
    c.painter->fillRect(r, option.palette.brush(darkShadow ? QPalette::Base : QPalette::Window));
    c.painter->setPen(option.palette.color(QPalette::Active, QPalette::Midlight));
    const bool endLines = c.boolProperty("drawScrollEndLines");
    // A horizontal bar always gets a top line and a bottom one unless "noDownBorder" is set. A
    // vertical bar's left and right lines are each optional.
    if (option.orientation == Qt::Horizontal) {
        c.painter->drawLine(r.topLeft(), r.topRight());
        if (!c.boolProperty("noDownBorder"))
            c.painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (endLines) {
            c.painter->drawLine(r.topLeft(), r.bottomLeft());
            c.painter->drawLine(r.topRight(), r.bottomRight());
        }
    } else {
        if (!c.boolProperty("noScrollLeftBorder"))
            c.painter->drawLine(r.topLeft(), r.bottomLeft());
        if (!c.boolProperty("noScrollRightBorder"))
            c.painter->drawLine(r.topRight(), r.bottomRight());
        if (endLines) {
            c.painter->drawLine(r.topLeft(), r.topRight());
            c.painter->drawLine(r.bottomLeft(), r.bottomRight());
        }
        // A vertical dark-shadow bar with "OnlyEndBorder" also gets a bottom line.
        if (darkShadow && c.boolProperty("OnlyEndBorder"))
            c.painter->drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (darkShadow && c.boolProperty("LineDockScrollBar"))
        c.painter->drawLine(QLineF(r.left(), r.bottom() - 1.0, r.right(), r.bottom() - 1.0));
}

bool modernBar(const DrawContext& c, bool darkShadow)
{
    const auto* option = qstyleoption_cast<const QStyleOptionSlider*>(c.option);
    if (!option)
        return true;
    modernBackground(c, *option, darkShadow);
    QStyleOptionSlider copy = pieceOption(*option);
    // Only the slider is drawn as a piece; the pages show the background painted above.
    drawPiece(c, *option, copy, copy.state, QStyle::SC_ScrollBarSlider, QStyle::CE_ScrollBarSlider);
    return true;
}

}  // namespace

bool classicScrollBar(const DrawContext& c)
{
    const auto* option = qstyleoption_cast<const QStyleOptionSlider*>(c.option);
    if (!option)
        return true;
    QStyleOptionSlider copy = pieceOption(*option);
    // The state is taken once from the copy, so pieceOption's disabling applies to every piece.
    const QStyle::State state = copy.state;
    // The slider comes last so it is painted over the pages.
    static constexpr std::pair<QStyle::SubControl, QStyle::ControlElement> pieces[] = {
        {QStyle::SC_ScrollBarSubLine, QStyle::CE_ScrollBarSubLine},
        {QStyle::SC_ScrollBarAddLine, QStyle::CE_ScrollBarAddLine},
        {QStyle::SC_ScrollBarSubPage, QStyle::CE_ScrollBarSubPage},
        {QStyle::SC_ScrollBarAddPage, QStyle::CE_ScrollBarAddPage},
        {QStyle::SC_ScrollBarFirst, QStyle::CE_ScrollBarFirst},
        {QStyle::SC_ScrollBarLast, QStyle::CE_ScrollBarLast},
        {QStyle::SC_ScrollBarSlider, QStyle::CE_ScrollBarSlider},
    };
    for (const auto& [sub, element] : pieces)
        drawPiece(c, *option, copy, state, sub, element);
    return true;
}

bool modernScrollBar(const DrawContext& c)
{
    return modernBar(c, false);
}

bool darkShadowScrollBar(const DrawContext& c)
{
    return modernBar(c, true);
}

std::optional<QRect> classicScrollBarRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                          QStyle::SubControl sub, const QWidget* widget)
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // An option that is not a slider option gets nullopt.
    if (!slider)
        return std::nullopt;
    return Style::classicScrollBarRect(layoutInput(style, *slider, widget), sub);
}

std::optional<QRect> modernScrollBarRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                         QStyle::SubControl sub, const QWidget* widget)
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
        return std::nullopt;
    return Style::modernScrollBarRect(layoutInput(style, *slider, widget), sub);
}

}  // namespace Orvel::Style::Complex
