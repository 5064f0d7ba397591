/*
 * Draws CE_ShapedFrame for the classic and modern looks. Frame line widths are multiplied by the
 * style scale unless the widget sets ignoreScale. Horizontal and vertical lines have their own
 * drawers per look, and the other frame shapes share drawCommonShape. The modern look adds rounded
 * panels, chosen by the widget's shape property and drawn by qDrawStylePanel. Frames that are
 * neither sunken nor raised use a plain line in the active Midlight colour.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/support/StylePanel.h"
#include "orvellib/style/support/StylePens.h"
#include "orvellib/style/WidgetProperties.h"

#include <qdrawutil.h>
#include <QFrame>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QWidget>

namespace Orvel::Style::Controls {
namespace {

struct FrameWidths {
    int line;
    int midLine;
};

FrameWidths frameWidths(const DrawContext& c, const QStyleOptionFrame& frame)
{
    // With ignoreScale the option's widths are used unchanged. Otherwise each width is scaled and
    // passed through Scaled::roundAway.
    if (c.boolProperty(WidgetProperty::ignoreScale))
        return {frame.lineWidth, frame.midLineWidth};
    return {Scaled::roundAway(frame.lineWidth * c.scale), Scaled::roundAway(frame.midLineWidth * c.scale)};
}

QColor plainColor(const QStyleOptionFrame& frame)
{
    return frame.palette.color(QPalette::Active, QPalette::Midlight);
}

void drawPlainLine(QPainter* p, const QLineF& line, const QColor& color, int width)
{
    // The caller's pen is restored, so later drawing in the same frame is unaffected.
    const QPen entryPen = p->pen();
    p->setPen(stylePen(color, width));
    p->drawLine(line);
    p->setPen(entryPen);
}

// The frame shapes both levels draw alike.
void drawCommonShape(const DrawContext& c, const QStyleOptionFrame& frame, const FrameWidths& widths)
{
    // Either Sunken or Raised selects the shaded qDraw helpers; with neither set, a plain Midlight
    // rectangle is drawn.
    const bool shaded = frame.state & (QStyle::State_Sunken | QStyle::State_Raised);
    const bool sunken = frame.state.testFlag(QStyle::State_Sunken);
    const QRect& r = frame.rect;
    QPainter* p = c.painter;
    switch (frame.frameShape) {
    case QFrame::Box:
        if (shaded)
            qDrawShadeRect(p, r, frame.palette, sunken, widths.line, widths.midLine);
        else
            qDrawPlainRect(p, r, plainColor(frame), widths.line);
        break;
    case QFrame::Panel:
        if (shaded)
            qDrawShadePanel(p, r, frame.palette, sunken, widths.line);
        else
            qDrawPlainRect(p, r, plainColor(frame), widths.line);
        break;
    case QFrame::WinPanel:
        if (shaded)
            qDrawWinPanel(p, r, frame.palette, sunken);
        else
            qDrawPlainRect(p, r, plainColor(frame), widths.line);
        break;
    // With a widget, the frame goes through that widget's own style; without one, it goes through
    // this style's proxy.
    case QFrame::StyledPanel:
        if (c.widget)
            c.widget->style()->drawPrimitive(QStyle::PE_Frame, &frame, p, c.widget);
        else
            c.style->proxy()->drawPrimitive(QStyle::PE_Frame, &frame, p, c.widget);
        break;
    default:
        break;
    }
}

void drawClassicLine(const DrawContext& c, const QStyleOptionFrame& frame, const FrameWidths& widths)
{
    const QRect& r = frame.rect;
    QPoint p1;
    QPoint p2;
    if (frame.frameShape == QFrame::HLine) {
        // The line sits at the middle row. Example: top 0 and bottom 4 give y = 0 + 5 / 2 = 2.
        const int y = r.top() + (r.bottom() - r.top() + 1) / 2;
        p1 = QPoint(r.left(), y);
        // The end point is one past the right edge, at left + width.
        p2 = QPoint(r.left() + r.width(), y);
    } else {
        const int x = r.left() + r.width() / 2;
        p1 = QPoint(x, r.top());
        p2 = QPoint(x, r.top() + r.height());
    }
    if (frame.state & (QStyle::State_Sunken | QStyle::State_Raised))
        qDrawShadeLine(c.painter, p1, p2, frame.palette, frame.state.testFlag(QStyle::State_Sunken), widths.line,
                       widths.midLine);
    else
        drawPlainLine(c.painter, QLineF(p1, p2), plainColor(frame), widths.line);
}

void drawModernLine(const DrawContext& c, const QStyleOptionFrame& frame, const FrameWidths& widths)
{
    const QRect& r = frame.rect;
    const bool horizontal = frame.frameShape == QFrame::HLine;
    // The crutch property draws a plain line one pixel in from the top or left edge, using the
    // unscaled lineWidth. It is checked before needToHide, so it wins over it.
    if (c.boolProperty(WidgetProperty::crutch)) {
        const QLineF edge = horizontal ? QLineF(r.left(), r.top() + 1, r.right() + 1, r.top() + 1)
                                       : QLineF(r.left() + 1, r.top(), r.left() + 1, r.bottom() + 1);
        drawPlainLine(c.painter, edge, plainColor(frame), frame.lineWidth);
        return;
    }
    // needToHide draws nothing but still counts as handled.
    if (c.boolProperty(WidgetProperty::needToHide))
        return;
    const int lw = widths.line;
    QLineF line;
    if (horizontal) {
        // Integer division centres the stroke band, and half the width moves to that band's
        // middle. Example: height 10 and lw 3 give top + 3 + 1.5 = top + 4.5.
        const double y = r.top() + (r.height() - lw) / 2 + lw / 2.0;
        line = QLineF(r.left(), y, r.left() + r.width(), y);
    } else {
        const double x = r.left() + (r.width() - lw) / 2 + lw / 2.0;
        line = QLineF(x, r.top(), x, r.top() + r.height());
    }
    if (frame.state & (QStyle::State_Sunken | QStyle::State_Raised))
        qDrawShadeLine(c.painter, line.p1().toPoint(), line.p2().toPoint(), frame.palette,
                       frame.state.testFlag(QStyle::State_Sunken), lw, widths.midLine);
    else
        drawPlainLine(c.painter, line, plainColor(frame), lw);
}

bool isLine(const QStyleOptionFrame& frame)
{
    return frame.frameShape == QFrame::HLine || frame.frameShape == QFrame::VLine;
}

}  // namespace

bool classicShapedFrame(const DrawContext& c)
{
    // The 3 passed to optionCast is a version requirement that must match the frame fields read
    // below.
    const auto* frame = optionCast<QStyleOptionFrame>(c.option, 3);
    if (!frame)
        return false;
    const FrameWidths widths = frameWidths(c, *frame);
    if (isLine(*frame))
        drawClassicLine(c, *frame, widths);
    else
        drawCommonShape(c, *frame, widths);
    return true;
}

bool modernShapedFrame(const DrawContext& c)
{
    const auto* frame = optionCast<QStyleOptionFrame>(c.option, 3);
    if (!frame)
        return false;
    const FrameWidths widths = frameWidths(c, *frame);
    if (isLine(*frame)) {
        drawModernLine(c, *frame, widths);
        return true;
    }
    const QString shape = c.shape();
    // Only Panel frames with one of the three rounded shapes go to qDrawStylePanel; every other
    // shape draws as in the classic look.
    const bool roundedPanel = frame->frameShape == QFrame::Panel
        && (shape == QLatin1String(Shape::RoundedBox) || shape == QLatin1String(Shape::RoundedFill)
            || shape == QLatin1String(Shape::RoundedFillBack));
    if (!roundedPanel) {
        drawCommonShape(c, *frame, widths);
        return true;
    }
    // Sunken wins over Raised when both states are set.
    const int shadow = frame->state.testFlag(QStyle::State_Sunken) ? QFrame::Sunken
        : frame->state.testFlag(QStyle::State_Raised)              ? QFrame::Raised
                                                                   : QFrame::Plain;
    const QBrush midlight = frame->palette.brush(QPalette::Midlight);
    const QBrush window = frame->palette.brush(QPalette::Window);
    // RoundedFill fills with Midlight, RoundedFillBack with Window, and RoundedBox leaves the
    // inside unfilled. The pointers refer to locals that outlive the call.
    const QBrush* fill = shape == QLatin1String(Shape::RoundedFill) ? &midlight
        : shape == QLatin1String(Shape::RoundedFillBack)            ? &window
                                                                    : nullptr;
    qDrawStylePanel(c.painter, frame->rect, frame->palette, shadow, widths.line, fill,
                    Scaled::roundAway(c.style->scaled(6)));
    return true;
}

}  // namespace Orvel::Style::Controls
