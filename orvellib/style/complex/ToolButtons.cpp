/*
 * Draws the tool-button complex control on three levels. Each public entry passes its level to
 * toolButton, which first looks for a tab bar's scroll arrow and draws it as a small framed
 * stepped arrow. Otherwise, a tool-button option on a widget whose shape is one of the four drawn
 * shapes goes to drawShapedToolButton. Any other tool-button option goes to Qt's common drawing
 * through a recoloured copy of the option, with a focus frame added on the two non-classic levels.
 * Every path returns true, so the element is never passed on to another level.
 */
#include "orvellib/style/complex/ComplexControls.h"
#include "orvellib/style/complex/ToolButtonCases.h"
#include "orvellib/style/complex/ToolButtonGeometry.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/StylePens.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QToolButton>

namespace Orvel::Style::Complex {
namespace {

using Id = ExtendedColorId;

// Only these four shapes are drawn by drawShapedToolButton; any other shape string falls back to
// the plain drawing.
bool isDrawnShape(const QString& shape)
{
    for (const char* drawn : {Shape::None, Shape::ToolType, Shape::ToolButton, Shape::AboutButton})
        if (shape == QLatin1String(drawn))
            return true;
    return false;
}

// The widget as one of a tab bar's scroll arrows, or null.
const QToolButton* tabBarArrow(const QWidget* widget)
{
    const auto* button = qobject_cast<const QToolButton*>(widget);
    // A scroll arrow must be a QToolButton whose direct parent is a QTabBar and which shows an
    // arrow; NoArrow is excluded here, so steppedDirection never sees it from this path.
    if (!button || !qobject_cast<const QTabBar*>(button->parentWidget()) || button->arrowType() == Qt::NoArrow)
        return nullptr;
    return button;
}

int steppedDirection(Qt::ArrowType arrow)
{
    switch (arrow) {
    case Qt::DownArrow:
        return SteppedDown;
    case Qt::LeftArrow:
        return SteppedLeft;
    case Qt::RightArrow:
        return SteppedRight;
    // UpArrow and any other arrow type both map to SteppedUp.
    default:
        return SteppedUp;
    }
}

// A small framed button with a stepped arrow, lighter while hovered and
// faded into its background while disabled.
void drawTabBarArrow(const DrawContext& c, const QToolButton& button, ToolButtonLevel level)
{
    const PainterStateGuard guard(c.painter, false);
    const QStyleOption& o = *c.option;
    const QRect r = tabArrowRect(o.rect);
    QColor arrow = c.ext(Id::SliderArrow, o.palette.color(QPalette::BrightText));
    // Classic takes the fill from the button's own Window colour; the other levels use the
    // extended button colour, with an invalid QColor as fallback.
    const QColor background = level == ToolButtonLevel::Classic ? button.palette().color(QPalette::Window)
                                                                : c.ext(Id::ButtonNormalColor, QColor());
    QColor fill = background;
    // Disabled: only the arrow fades, mixed 50 with the background, and the fill stays plain.
    // Hovered: arrow and fill are both lightened, by 120 when pressed or checked and by 110
    // otherwise, so lighter(110) is 10 % brighter.
    if (!o.state.testFlag(QStyle::State_Enabled)) {
        arrow = mixColors(arrow, background, 50);
    } else if (o.state.testFlag(QStyle::State_MouseOver)) {
        const int factor = o.state & (QStyle::State_Sunken | QStyle::State_On) ? 120 : 110;
        arrow = arrow.lighter(factor);
        fill = background.lighter(factor);
    }
    c.painter->setBrush(fill);
    // The outline always uses the Active Midlight colour, whatever the button's state.
    c.painter->setPen(o.palette.color(QPalette::Active, QPalette::Midlight));
    c.painter->drawRect(r);
    c.painter->setPen(arrow);
    // The arrow is centred on the integer midpoint of the framed rectangle, e.g. left 0 and right
    // 21 give x = 10; both sizes grow with the style's scale.
    drawSteppedLines(c.painter, (r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2, Scaled::trunc(4, c.scale),
                     Scaled::trunc(2, c.scale), steppedDirection(button.arrowType()));
}

// The option Qt's common style draws a plain button with: hovered text in the
// highlighted-text colour, and so the menu arrow of a hovered tool-bar button
// or of any top-bar button.
QStyleOptionToolButton plainButtonOption(const QStyleOptionToolButton& option, const QWidget* widget)
{
    // Works on a copy so the caller's option is untouched; a disabled button gets the copy back
    // unchanged.
    QStyleOptionToolButton copy = option;
    if (!option.state.testFlag(QStyle::State_Enabled))
        return copy;
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const QBrush highlighted = option.palette.brush(QPalette::HighlightedText);
    if (hovered)
        copy.palette.setBrush(QPalette::ButtonText, highlighted);
    // The Dark brush is replaced only for buttons with a menu: under a tool bar only while
    // hovered, under a top bar in every state.
    if (option.features.testFlag(QStyleOptionToolButton::HasMenu)) {
        const QString parentShape = widget ? shapeOf(widget->parentWidget()) : QString();
        if ((parentShape == QLatin1String(Shape::ToolBar) && hovered)
            || parentShape == QLatin1String(Shape::TopBar))
            copy.palette.setBrush(QPalette::Dark, highlighted);
    }
    return copy;
}

void drawPlainToolButton(const DrawContext& c, const QStyleOptionToolButton& option, ToolButtonLevel level)
{
    const QStyleOptionToolButton copy = plainButtonOption(option, c.widget);
    {
        // Qt's common drawing leaves the painter's font changed.
        const PainterStateGuard guard(c.painter, true);
        // The qualified call goes straight to QCommonStyle's version and not back through this
        // style's override of drawComplexControl.
        c.style->QCommonStyle::drawComplexControl(QStyle::CC_ToolButton, &copy, c.painter, c.widget);
    }
    // Classic never draws the focus frame.
    if (level == ToolButtonLevel::Classic || !option.state.testFlag(QStyle::State_HasFocus))
        return;
    const PainterStateGuard guard(c.painter, false);
    QPen pen = stylePen(c.ext(Id::OnKeyBoardFocusColor, QColor()), 2.0);
    pen.setJoinStyle(Qt::MiterJoin);
    c.painter->setPen(pen);
    c.painter->setBrush(Qt::NoBrush);
    const QRect& r = option.rect;
    // The 2-pixel pen is centred one pixel in from each edge, so the stroke covers the outer two
    // pixels; e.g. a 24-pixel-wide button gives QRectF(1, 1, 22, 22), painted from 0 to 2 and from
    // 22 to 24. MiterJoin keeps the corners square.
    c.painter->drawRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2));
}

bool toolButton(const DrawContext& c, ToolButtonLevel level)
{
    // Tab-bar arrows are tested before the option cast, so they are drawn whatever option type
    // arrives.
    if (const QToolButton* arrow = tabBarArrow(c.widget)) {
        drawTabBarArrow(c, *arrow, level);
        return true;
    }
    const auto* option = qstyleoption_cast<const QStyleOptionToolButton*>(c.option);
    if (!option)
        return true;
    const QString shape = c.shape();
    // A shaped button needs a widget; with no widget even a drawn shape takes the plain path.
    if (c.widget && isDrawnShape(shape))
        drawShapedToolButton(c, *option, *c.widget, shape, level);
    else
        drawPlainToolButton(c, *option, level);
    return true;
}

}  // namespace

bool classicToolButton(const DrawContext& c)
{
    return toolButton(c, ToolButtonLevel::Classic);
}

bool modernToolButton(const DrawContext& c)
{
    return toolButton(c, ToolButtonLevel::Modern);
}

bool darkShadowToolButton(const DrawContext& c)
{
    return toolButton(c, ToolButtonLevel::DarkShadow);
}

}  // namespace Orvel::Style::Complex
