/*
 * Draws the frame-like primitives of the three levels: plain, group-box, line-edit, menu,
 * status-bar-item, tab-widget, dock-widget and window frames, and the modern tab-bar base. The
 * public functions share one DrawContext signature so they fit the PrimitiveDrawer tables. Shape
 * strings and boolean widget properties read through the context choose between variants, such as
 * plain or rounded line edits and which tab-frame edges are drawn. All return true except
 * classicTabWidgetFrame on non-triangular tab shapes, which leaves the element to the fallback.
 */
#include "orvellib/style/primitives/PrimitiveFrames.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DerivedColors.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/support/StylePanel.h"
#include "orvellib/style/support/StylePens.h"
#include "orvellib/style/support/TabShapeKinds.h"
#include "orvellib/style/WidgetProperties.h"

#include <qdrawutil.h>
#include <QFrame>
#include <QPainter>
#include <QWidget>

namespace Orvel::Style::Primitives {
namespace {

using Id = ExtendedColorId;

// Always the Active group, so frames using it keep one colour when the window is inactive or
// disabled.
QColor activeMidlight(const DrawContext& c)
{
    return c.option->palette.color(QPalette::Active, QPalette::Midlight);
}

// The option's rectangle without the widget's contents margins.
QRect contentsRect(const DrawContext& c)
{
    // Without a widget the option's rectangle is used unchanged.
    return c.widget ? c.option->rect.marginsRemoved(c.widget->contentsMargins()) : c.option->rect;
}

enum class TabSide { Top, Bottom, Left, Right };

// North shapes and any other value fall to Top.
TabSide tabSide(QTabBar::Shape shape)
{
    switch (shape) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        return TabSide::Bottom;
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        return TabSide::Left;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        return TabSide::Right;
    default:
        return TabSide::Top;
    }
}

TabSide opposite(TabSide side)
{
    switch (side) {
    case TabSide::Top:
        return TabSide::Bottom;
    case TabSide::Bottom:
        return TabSide::Top;
    case TabSide::Left:
        return TabSide::Right;
    default:
        return TabSide::Left;
    }
}

void drawEdge(QPainter* p, const QRect& r, TabSide side)
{
    switch (side) {
    case TabSide::Top:
        p->drawLine(r.topLeft(), r.topRight());
        break;
    case TabSide::Bottom:
        p->drawLine(r.bottomLeft(), r.bottomRight());
        break;
    case TabSide::Left:
        p->drawLine(r.topLeft(), r.bottomLeft());
        break;
    case TabSide::Right:
        p->drawLine(r.topRight(), r.bottomRight());
        break;
    }
}

void plainFrame(const DrawContext& c, int lineWidth)
{
    // The line width is multiplied by the context's scale and passed through Scaled::roundHalfUp;
    // the null fill leaves the inside unpainted.
    qDrawPlainRect(c.painter, c.option->rect, c.option->palette.color(QPalette::Midlight),
                   Scaled::roundHalfUp(lineWidth * c.scale), nullptr);
}

// The plain line-edit frame of the modern levels: a square frame in the focus
// colour, or in Active Midlight without focus.
void plainModernLineEditFrame(const DrawContext& c)
{
    const bool focus = c.option->state.testFlag(QStyle::State_HasFocus);
    // The rectangle is inset by half the pen width so the stroke stays inside it: a focused 100 by
    // 20 rectangle at (0,0) becomes (1,1) 98 by 18.
    const qreal pw = focus ? 2.0 : 1.0;
    QPen pen = stylePen(focus ? c.ext(Id::OnKeyBoardFocusColor, QColor()) : activeMidlight(c), pw);
    // Miter joins keep the square corners sharp at the 2-pixel width.
    pen.setJoinStyle(Qt::MiterJoin);
    c.painter->setPen(pen);
    const QRect& r = c.option->rect;
    c.painter->drawRect(QRectF(r.x() + pw / 2, r.y() + pw / 2, r.width() - pw, r.height() - pw));
}

// The rounded line-edit frame that widgets ask for with
// "qlineEditModernStyle".
void roundedLineEditFrame(const DrawContext& c)
{
    const bool focus = c.option->state.testFlag(QStyle::State_HasFocus);
    const QColor color = focus ? c.ext(Id::OnKeyBoardFocusColor, QColor())
                               : c.ext(Id::ComboBoxFrameColor, QColor());
    const QRect& r = c.option->rect;
    // The 0.5 offset centres a 1-pixel pen on pixel rows; with focus the 2-pixel pen needs one
    // more pixel inside, so the frame shrinks again.
    QRectF frame(r.x() + 0.5, r.y() + 0.5, r.width() - 1, r.height() - 1);
    if (focus)
        frame.adjust(1, 1, -1, -1);
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    c.painter->setPen(stylePen(color, focus ? 2.0 : 1.0));
    c.painter->drawRoundedRect(frame, 4, 4);
}

}  // namespace

// Returning true marks the element handled, so no fallback paints it.
bool drawNothing(const DrawContext&)
{
    return true;
}

bool classicFrame(const DrawContext& c)
{
    const auto* frame = optionCast<QStyleOptionFrame>(c.option, 3);
    // A line width of 0 draws nothing but still counts as handled.
    if (frame && frame->lineWidth >= 1)
        plainFrame(c, frame->lineWidth);
    return true;
}

bool dockWidgetFrame(const DrawContext& c)
{
    const PainterStateGuard guard(c.painter, false);
    c.painter->setPen(activeMidlight(c));
    c.painter->setBrush(Qt::NoBrush);
    c.painter->drawRect(c.option->rect.adjusted(1, 1, -2, -2));
    return true;
}

bool classicGroupBoxFrame(const DrawContext& c)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(c.option);
    if (!frame)
        return true;
    if (!frame->features.testFlag(QStyleOptionFrame::Flat)) {
        // Non-flat boxes go back through the style's own virtual drawPrimitive for PE_Frame, so
        // the level that called in decides their look.
        c.style->drawPrimitive(QStyle::PE_Frame, c.option, c.painter, c.widget);
        return true;
    }
    const PainterStateGuard guard(c.painter, false);
    // Flat boxes get only a top line in Midlight, its width scaled and rounded as in plainFrame.
    c.painter->setPen(
        stylePen(c.option->palette.color(QPalette::Midlight), Scaled::roundHalfUp(frame->lineWidth * c.scale)));
    c.painter->drawLine(c.option->rect.topLeft(), c.option->rect.topRight());
    return true;
}

bool classicLineEditFrame(const DrawContext& c)
{
    if (!optionCast<QStyleOptionFrame>(c.option, 3))
        return true;
    const PainterStateGuard guard(c.painter, false);
    c.painter->setPen(activeMidlight(c));
    c.painter->setBrush(c.option->palette.brush(QPalette::Base));
    // The -1 adjustment keeps the outline inside the rectangle, and the Base brush fills the
    // inside.
    c.painter->drawRect(c.option->rect.adjusted(0, 0, -1, -1));
    return true;
}

bool classicMenuFrame(const DrawContext& c)
{
    const PainterStateGuard guard(c.painter, false);
    c.painter->setBrush(Qt::NoBrush);
    c.painter->setPen(c.option->palette.color(QPalette::Dark));
    c.painter->drawRect(c.option->rect.adjusted(0, 0, -1, -1));
    c.painter->setPen(c.option->palette.color(QPalette::Light));
    // A Dark outer and a Light inner outline, one pixel apart.
    c.painter->drawRect(c.option->rect.adjusted(1, 1, -2, -2));
    return true;
}

bool statusBarItemFrame(const DrawContext& c)
{
    const PainterStateGuard guard(c.painter, false);
    c.painter->setBrush(Qt::NoBrush);
    c.painter->setPen(frameDarkColor(c.option->palette));
    c.painter->drawRect(c.option->rect.adjusted(0, 0, -1, -1));
    return true;
}

bool classicTabWidgetFrame(const DrawContext& c)
{
    const auto* frame = optionCast<QStyleOptionTabWidgetFrame>(c.option, 2);
    if (!frame)
        return true;
    // Rounded shapes return false and are left to the fallback.
    if (!isTriangularTab(frame->shape))
        return false;
    const PainterStateGuard guard(c.painter, true);
    QRect r = contentsRect(c);
    c.painter->fillRect(r, c.option->palette.color(QPalette::Window));
    c.painter->setPen(c.ext(ExtendedColorId::TabLineHighlight, c.option->palette.color(QPalette::Dark)));
    c.painter->setBrush(Qt::NoBrush);
    // Triangular South, West and East pull the edge facing the tabs one pixel inward; North keeps
    // the full rectangle.
    if (frame->shape == QTabBar::TriangularSouth)
        r.setBottom(r.bottom() - 1);
    else if (frame->shape == QTabBar::TriangularWest)
        r.setLeft(r.left() + 1);
    else if (frame->shape == QTabBar::TriangularEast)
        r.setRight(r.right() - 1);
    const QString shape = c.shape();
    // BorderNone and ScrollOver draw only the edge on the tabs' side.
    if (shape == QLatin1String(Shape::BorderNone) || shape == QLatin1String(Shape::ScrollOver)) {
        drawEdge(c.painter, r, tabSide(frame->shape));
        return true;
    }
    if (shape == QLatin1String(Shape::BorderOver) && frame->shape == QTabBar::TriangularNorth) {
        // The side edges fall outside the clip, leaving top and bottom.
        c.painter->setClipRect(r, Qt::IntersectClip);
        r.adjust(-1, 0, 1, 0);
    }
    c.painter->drawRect(r.adjusted(0, 0, -1, -1));
    return true;
}

bool windowFrame(const DrawContext& c)
{
    const PainterStateGuard guard(c.painter, false);
    const QRect& r = c.option->rect;
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    // The side lines start at the bottom of the title bar, PM_TitleBarHeight below the top.
    const int titleStop = y1 + c.style->pixelMetric(QStyle::PM_TitleBarHeight, c.option, c.widget);
    const bool active = c.option->state.testFlag(QStyle::State_Active);
    QPalette palette = c.option->palette;
    // Inactive windows take their colours from the Disabled group.
    if (!active)
        palette.setCurrentColorGroup(QPalette::Disabled);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor window = palette.color(QPalette::Window);
    QPainter* p = c.painter;

    // Outer edge: bottom and side lines, plus one point inside each lower corner where they meet.
    p->setPen(mixColors(highlight, Qt::black, 50));
    p->drawLine(x1 + 1, y2, x2 - 1, y2);
    p->drawLine(x1, titleStop, x1, y2 - 1);
    p->drawLine(x2, titleStop, x2, y2 - 1);
    p->drawPoint(x1 + 1, y2 - 1);
    p->drawPoint(x2 - 1, y2 - 1);

    p->setPen(mixColors(highlight, window, 55));
    p->drawPoint(x1 + 2, y2 - 1);
    p->drawPoint(x1 + 1, y2 - 2);
    p->drawPoint(x2 - 2, y2 - 1);
    p->drawPoint(x2 - 1, y2 - 2);

    // Inner left line; inactive windows use Window darkened instead of a highlight mix, a little
    // lighter than the right side's.
    p->setPen(active ? mixColors(highlight, window, 50) : window.darker(120));
    p->drawLine(x1 + 1, titleStop, x1 + 1, y2 - 2);

    p->setPen(active ? mixColors(highlight, window, 57) : window.darker(130));
    p->drawLine(x2 - 1, titleStop, x2 - 1, y2 - 2);
    p->drawLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
    return true;
}

bool modernFrame(const DrawContext& c)
{
    const auto* frame = optionCast<QStyleOptionFrame>(c.option, 3);
    // A zero or negative line width draws nothing but is still handled.
    if (!frame || frame->lineWidth <= 0)
        return true;
    const QString shape = c.shape();
    const bool fill = shape == QLatin1String(Shape::RoundedFill);
    const bool fillBack = shape == QLatin1String(Shape::RoundedFillBack);
    // Any shape but the three rounded ones gets the plain frame.
    if (!fill && !fillBack && shape != QLatin1String(Shape::RoundedBox)) {
        plainFrame(c, frame->lineWidth);
        return true;
    }
    int shadow = QFrame::Plain;
    // Sunken wins when both Sunken and Raised are set.
    if (c.option->state.testFlag(QStyle::State_Sunken))
        shadow = QFrame::Sunken;
    else if (c.option->state.testFlag(QStyle::State_Raised))
        shadow = QFrame::Raised;
    // RoundedFill fills with Midlight, RoundedFillBack with Window, and RoundedBox leaves the
    // inside unfilled; the corner radius is scaled(6).
    const QBrush brush = c.option->palette.brush(fill ? QPalette::Midlight : QPalette::Window);
    qDrawStylePanel(c.painter, c.option->rect, c.option->palette, shadow,
                    Scaled::roundHalfUp(c.style->scaled(frame->lineWidth)), fill || fillBack ? &brush : nullptr,
                    Scaled::roundHalfUp(c.style->scaled(6)));
    return true;
}

bool modernLineEditFrame(const DrawContext& c)
{
    if (!optionCast<QStyleOptionFrame>(c.option, 3))
        return true;
    const PainterStateGuard guard(c.painter, true);
    // The Base brush set here fills the inside of whichever frame follows.
    c.painter->setBrush(c.option->palette.brush(QPalette::Base));
    if (c.boolProperty(WidgetProperty::qlineEditModernStyle))
        roundedLineEditFrame(c);
    else
        plainModernLineEditFrame(c);
    return true;
}

bool modernMenuFrame(const DrawContext& c)
{
    const PainterStateGuard guard(c.painter, false);
    c.painter->setBrush(Qt::NoBrush);
    // Midlight of the option's current group, not activeMidlight.
    c.painter->setPen(c.option->palette.color(QPalette::Midlight));
    c.painter->drawRect(c.option->rect.adjusted(0, 0, -1, -1));
    return true;
}

bool modernTabWidgetFrame(const DrawContext& c)
{
    const auto* frame = optionCast<QStyleOptionTabWidgetFrame>(c.option, 2);
    if (!frame)
        return true;
    const PainterStateGuard guard(c.painter, true);
    const QRect r = contentsRect(c);
    QPainter* p = c.painter;
    // The whole area is filled with Window first, so only the edges drawn below stand out.
    p->fillRect(r, c.option->palette.color(QPalette::Window));
    p->setPen(c.option->palette.color(QPalette::Midlight));
    p->setBrush(Qt::NoBrush);
    p->setBackground(c.option->palette.brush(QPalette::Window));
    const QString shape = c.shape();
    const TabSide side = tabSide(frame->shape);
    // Shape strings win over the properties; BorderOver also draws the edge opposite the tabs.
    if (shape == QLatin1String(Shape::BorderNone) || shape == QLatin1String(Shape::BorderOver)
        || shape == QLatin1String(Shape::ScrollOver)) {
        drawEdge(p, r, side);
        if (shape == QLatin1String(Shape::BorderOver))
            drawEdge(p, r, opposite(side));
    } else if (c.boolProperty(WidgetProperty::rawDialogTabs)) {
        drawEdge(p, r, TabSide::Top);
        drawEdge(p, r, TabSide::Bottom);
    } else if (c.boolProperty(WidgetProperty::rawDialogTabsIns)) {
        drawEdge(p, r, TabSide::Top);
    } else if (c.boolProperty(WidgetProperty::offsetLeftTabBorder)) {
        // It reaches one pixel further left than the plain case: for r from (0,0) to (99,49) it
        // runs (-1,0) to (98,48) against (0,0) to (98,48).
        p->drawRect(QRect(QPoint(r.left() - 1, r.top()), QPoint(r.right() - 1, r.bottom() - 1)));
    } else {
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    return true;
}

bool modernTabBarBase(const DrawContext& c)
{
    const auto* base = optionCast<QStyleOptionTabBarBase>(c.option, 2);
    if (!base)
        return true;
    const PainterStateGuard guard(c.painter, false);
    const QRect& t = base->tabBarRect;
    c.painter->setPen(activeMidlight(c));
    // The line runs one pixel above the tab-bar rectangle's bottom, across its full width.
    c.painter->drawLine(t.left(), t.bottom() - 1, t.right(), t.bottom() - 1);
    return true;
}

bool darkShadowLineEditFrame(const DrawContext& c)
{
    if (!optionCast<QStyleOptionFrame>(c.option, 3))
        return true;
    const bool rounded = c.boolProperty(WidgetProperty::qlineEditModernStyle);
    // noFrame hides only the plain frame; the rounded frame is drawn regardless.
    if (!rounded && c.boolProperty(WidgetProperty::noFrame))
        return true;
    const PainterStateGuard guard(c.painter, true);
    // The about property picks a fixed grey fill over the ButtonNormalColor colour.
    c.painter->setBrush(c.boolProperty(WidgetProperty::about)
                            ? QColor(85, 85, 85)
                            : c.ext(ExtendedColorId::ButtonNormalColor, QColor()));
    if (rounded)
        roundedLineEditFrame(c);
    else
        plainModernLineEditFrame(c);
    return true;
}

}  // namespace Orvel::Style::Primitives
