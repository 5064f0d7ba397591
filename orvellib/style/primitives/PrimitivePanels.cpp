/*
 * Paints panel primitives: push-button and tool-button backgrounds, line-edit backgrounds,
 * drop-down buttons, item-view row backgrounds and status bars, in classic, modern and dark-shadow
 * variants. Every public function returns true. Modern and dark-shadow push buttons share
 * paintCommandPanel and differ only in the CommandColors chosen from the state flags. Modern and
 * dark-shadow tool buttons share modernToolPanelWith, which receives a shape frame and an optional
 * idle fill. Whether a tool button counts as a plain tool-button shape is decided by the shape
 * from shapeOrParentShape, checked with isToolButtonShape.
 */
#include "orvellib/style/primitives/PrimitivePanels.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/support/StylePens.h"
#include "orvellib/style/WidgetProperties.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace Orvel::Style::Primitives {
namespace {

using Id = ExtendedColorId;

bool has(const DrawContext& c, QStyle::StateFlag flag)
{
    return c.option->state.testFlag(flag);
}

// Hover only counts on an enabled control.
bool enabledHover(const DrawContext& c)
{
    return has(c, QStyle::State_Enabled) && has(c, QStyle::State_MouseOver);
}

// Insets k on the top and left but k + 1 on the right and bottom. For example, x from 0 to 19 with
// k = 1 becomes x from 1 to 17.
QRect inset(const QRect& r, int k)
{
    return r.adjusted(k, k, -k - 1, -k - 1);
}

bool isToolButtonShape(const QString& shape)
{
    // Shape::None is treated the same as ToolButton.
    return shape == QLatin1String(Shape::ToolButton) || shape == QLatin1String(Shape::None);
}

// The frame around a checked or auto-raised tool-button panel; tool-bar
// buttons and the "ToolType" shape go without it.
void toolPanelFrame(const DrawContext& c, const QString& shape)
{
    if (shape == QLatin1String(Shape::ToolType) || shape == QLatin1String(Shape::ToolBar))
        return;
    // Only checked or auto-raised panels get the frame.
    if (!has(c, QStyle::State_On) && !has(c, QStyle::State_AutoRaise))
        return;
    const PainterStateGuard guard(c.painter, false);
    // A disabled control takes Midlight from the Disabled group, and any other from the Active
    // group.
    const auto group = has(c, QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
    const int fw = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, c.option, c.widget);
    QPen pen(c.option->palette.color(group, QPalette::Midlight));
    // A frame width above 1 gives a pen of width fw / 2 with mitred corners. Otherwise the pen
    // keeps its default width.
    if (fw > 1) {
        pen.setWidth(fw / 2);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    c.painter->setPen(pen);
    c.painter->setBrush(Qt::NoBrush);
    const QRect& r = c.option->rect;
    // The top-left moves in by fw / 4 and the bottom-right by far. For example, fw = 2 gives
    // offsets 0 and 1, and fw = 4 gives 1 and 1.
    const int far = (fw / 2 + 1) / 2;
    c.painter->drawRect(
        QRect(QPoint(r.left() + fw / 4, r.top() + fw / 4), QPoint(r.right() - far, r.bottom() - far)));
}

// Brush and pen colours of a modern push-button panel.
struct CommandColors {
    QColor brush;
    QColor pen;
};

CommandColors modernCommandColors(const DrawContext& c)
{
    const QColor normal = c.ext(Id::ButtonNormalColor, QColor());
    const QColor frame = c.ext(Id::ComboBoxFrameColor, QColor());
    // A disabled button keeps the normal colours. After that, hover wins over checked and checked
    // wins over sunken. In the hovered, checked and clicked states the brush and the pen share one
    // colour.
    if (!has(c, QStyle::State_Enabled))
        return {normal, frame};
    if (has(c, QStyle::State_MouseOver)) {
        const QColor hovered = c.ext(Id::ButtonHoveredColor, QColor());
        return {hovered, hovered};
    }
    if (has(c, QStyle::State_On)) {
        const QColor checked = c.ext(Id::ButtonCheckedColor, QColor());
        return {checked, checked};
    }
    if (has(c, QStyle::State_Sunken)) {
        const QColor clicked = c.ext(Id::ButtonClickedColor, QColor());
        return {clicked, clicked};
    }
    return {normal, frame};
}

CommandColors darkShadowCommandColors(const DrawContext& c)
{
    const QColor normal = c.ext(Id::ButtonNormalColor, QColor());
    const QColor frame = c.ext(Id::ComboBoxFrameColor, QColor());
    if (!has(c, QStyle::State_Enabled))
        return {normal, frame};
    // Unlike the modern variant, the hovered and clicked states take their pens from separate
    // frame colours.
    if (has(c, QStyle::State_MouseOver))
        return {c.ext(Id::ButtonHoveredColor, QColor()), c.ext(Id::ButtonHoveredFrame, QColor())};
    if (has(c, QStyle::State_On)) {
        const QColor checked = c.ext(Id::ButtonCheckedColor, QColor());
        return {checked, checked};
    }
    if (has(c, QStyle::State_Sunken))
        return {c.ext(Id::ButtonClickedColor, QColor()), c.ext(Id::ButtonClickedFrame, QColor())};
    return {normal, frame};
}

void paintCommandPanel(const DrawContext& c, CommandColors colors)
{
    const bool focus = has(c, QStyle::State_HasFocus);
    // Focus forces a 2-pixel pen in OnKeyBoardFocusColor, whatever colour the state chose.
    // Otherwise the width is style->scaled(1) rounded half up.
    const qreal pw = focus ? 2.0 : Scaled::roundHalfUp(c.style->scaled(1));
    if (focus)
        colors.pen = c.ext(Id::OnKeyBoardFocusColor, QColor());
    const PainterStateGuard guard(c.painter, true);
    const QRect& r = c.option->rect;
    // The rectangle is inset by half the pen width so the stroke stays inside the option
    // rectangle. For example, pw = 2 on (0, 0, 80, 24) gives (1, 1, 78, 22).
    const QRectF frame(r.x() + pw / 2, r.y() + pw / 2, r.width() - pw, r.height() - pw);
    c.painter->setPen(stylePen(colors.pen, pw));
    c.painter->setBrush(colors.brush);
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    // The rectangularPushButton widget property selects square corners. Otherwise the corner
    // radius is style->scaled(4).
    if (c.boolProperty(WidgetProperty::rectangularPushButton))
        c.painter->drawRect(frame);
    else
        c.painter->drawRoundedRect(frame, c.style->scaled(4), c.style->scaled(4));
}

// The pen of the modern tool-button shapes' panel and its rectangle.
struct ToolShapeFrame {
    QColor pen;
    QRect rect;
};

void modernToolButtonShape(const DrawContext& c, const ToolShapeFrame& frame)
{
    // The percent passed to mixColors starts at 80 when checked or 100 otherwise, drops by 10 on
    // hover and by 15 when sunken. For example, checked, hovered and pressed gives 55.
    int percent = has(c, QStyle::State_On) ? 80 : 100;
    if (has(c, QStyle::State_MouseOver))
        percent -= 10;
    if (has(c, QStyle::State_Sunken))
        percent -= 15;
    const PainterStateGuard guard(c.painter, false);
    c.painter->setPen(frame.pen);
    c.painter->setBrush(mixColors(c.ext(Id::ButtonNormalColor, QColor()),
                                  c.ext(Id::ToolButtonHighlight, c.option->palette.color(QPalette::Dark)),
                                  percent));
    c.painter->drawRect(frame.rect);
}

// Hovered or checked modern tool button: an edge for the checked state, then
// the highlight, rectangular or rounded.
void modernToolHighlight(const DrawContext& c, int k)
{
    const PainterStateGuard guard(c.painter, true);
    QPainter* p = c.painter;
    const QRect& r = c.option->rect;
    const QColor highlight = c.ext(Id::ToolButtonHighlight, QColor());
    const QColor edge = c.ext(Id::TooLButtonBorder, c.option->palette.color(QPalette::Dark));
    const bool rectangular = c.boolProperty(WidgetProperty::rectangularPushButton);
    const QRect inner(QPoint(r.left() + k, r.top() + k), QPoint(r.right() - k, r.bottom() - k));
    p->setRenderHint(QPainter::Antialiasing, true);
    // A checked button is first filled and outlined in the edge colour, so the highlight drawn
    // next sits inside a visible border.
    if (has(c, QStyle::State_On)) {
        p->setPen(edge);
        p->setBrush(highlight);
        if (rectangular) {
            p->fillRect(r, edge);
            p->drawRect(r);
            p->drawRect(inner);
        } else {
            QPainterPath outline;
            outline.addRoundedRect(QRectF(r), 4, 4);
            p->fillPath(outline, edge);
            p->strokePath(outline, p->pen());
            // The rounded corners use a fixed radius of 4, not a scaled value.
            p->drawRoundedRect(inset(r, k), 4, 4);
        }
    }
    p->setPen(highlight);
    if (rectangular) {
        p->fillRect(inner, highlight);
        p->drawRect(inner);
        return;
    }
    // The rounded highlight is built from left+k with a width of right-left-2k. This is one pixel
    // narrower than inner, which the rectangular branch uses.
    QPainterPath path;
    path.addRoundedRect(
        QRectF(r.left() + k, r.top() + k, r.right() - r.left() - 2 * k, r.bottom() - r.top() - 2 * k), 4, 4);
    p->fillPath(path, highlight);
    p->strokePath(path, p->pen());
}

// The modern tool-button panel; the shadowed level changes the tool-button
// shape's frame and the idle fill.
void modernToolPanelWith(const DrawContext& c, const ToolShapeFrame& shapeFrame, const QColor* idleFill)
{
    const QString shape = c.shapeOrParentShape();
    if (isToolButtonShape(shape)) {
        modernToolButtonShape(c, shapeFrame);
        return;
    }
    // Hover or checked state draws the highlight. Otherwise the idle fill is painted, or nothing
    // when idleFill is null. toolPanelFrame runs in every case except the plain tool-button shape.
    if (enabledHover(c) || has(c, QStyle::State_On))
        modernToolHighlight(c, c.k());
    else if (idleFill)
        c.painter->fillRect(c.option->rect, *idleFill);
    toolPanelFrame(c, shape);
}

void fillFromApplicationWindow(const DrawContext& c, const QRect& rect)
{
    // The fill uses the application palette, not the option's palette.
    c.painter->fillRect(rect, QGuiApplication::palette().color(QPalette::Window));
}

}  // namespace

bool classicCommandPanel(const DrawContext& c)
{
    // Options that are not button options draw nothing.
    if (!qstyleoption_cast<const QStyleOptionButton*>(c.option))
        return true;
    QColor color = c.option->palette.color(QPalette::Button);
    // Hovering lightens the Button colour by factor 110, or 120 when the button is also sunken or
    // checked. The pen is Active Midlight even when the button is disabled.
    if (enabledHover(c))
        color = color.lighter(has(c, QStyle::State_Sunken) || has(c, QStyle::State_On) ? 120 : 110);
    const PainterStateGuard guard(c.painter, false);
    c.painter->setPen(c.option->palette.color(QPalette::Active, QPalette::Midlight));
    c.painter->setBrush(color);
    c.painter->drawRect(c.option->rect.adjusted(0, 0, -1, -1));
    return true;
}

bool classicToolPanel(const DrawContext& c)
{
    const QString shape = c.shapeOrParentShape();
    const QRect& r = c.option->rect;
    const int k = c.k();
    const QColor window = c.option->palette.color(QPalette::Window);
    const QColor highlight = c.ext(Id::ToolButtonHighlight, c.option->palette.color(QPalette::Dark));
    const bool checked = has(c, QStyle::State_On);
    if (isToolButtonShape(shape)) {
        // Here hover counts without checking State_Enabled. The percent drops by 10 on hover, 20
        // when checked and 15 when sunken. For example, hovered and checked gives 70.
        int percent = 100;
        if (has(c, QStyle::State_MouseOver))
            percent -= 10;
        if (checked)
            percent -= 20;
        if (has(c, QStyle::State_Sunken))
            percent -= 15;
        const PainterStateGuard guard(c.painter, false);
        c.painter->setPen(c.option->palette.color(QPalette::Active, QPalette::Midlight));
        c.painter->setBrush(mixColors(window, highlight, percent));
        c.painter->drawRect(inset(r, k));
        return true;
    }
    // An idle button gets a plain Window fill. Otherwise the highlight fills the rectangle. A
    // checked button also gets an inner box, half transparent when enabled and opaque when
    // disabled.
    if (!checked && !enabledHover(c)) {
        c.painter->fillRect(r, window);
    } else {
        const PainterStateGuard guard(c.painter, false);
        c.painter->fillRect(r, highlight);
        if (checked) {
            QColor fill = mixColors(window, highlight, 85);
            fill.setAlphaF(has(c, QStyle::State_Enabled) ? 0.5 : 1.0);
            c.painter->setPen(mixColors(window, highlight, 40));
            c.painter->setBrush(fill);
            c.painter->drawRect(inset(r, k));
        }
    }
    toolPanelFrame(c, shape);
    return true;
}

bool classicLineEditPanel(const DrawContext& c)
{
    // A line edit inside a combo box or spin box paints nothing here.
    const QWidget* parent = c.widget ? c.widget->parentWidget() : nullptr;
    if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
        return true;
    // Options that optionCast does not accept at version 3 draw nothing.
    const auto* frame = optionCast<QStyleOptionFrame>(c.option, 3);
    if (!frame)
        return true;
    const int lw = frame->lineWidth;
    // Base fills the area inside the line width. The frame is drawn through the style's
    // PE_FrameLineEdit only when the line width is positive.
    c.painter->fillRect(c.option->rect.adjusted(lw, lw, -lw, -lw), c.option->palette.brush(QPalette::Base));
    if (lw > 0)
        c.style->drawPrimitive(QStyle::PE_FrameLineEdit, c.option, c.painter, c.widget);
    return true;
}

bool buttonDropDown(const DrawContext& c)
{
    // Delegates to the style's own PE_PanelButtonTool dispatch, so drop-down buttons look like
    // whichever tool panel the style draws.
    c.style->drawPrimitive(QStyle::PE_PanelButtonTool, c.option, c.painter, c.widget);
    return true;
}

bool itemViewRow(const DrawContext& c)
{
    const auto* item = optionCast<QStyleOptionViewItem>(c.option, 4);
    if (!item)
        return true;
    QPalette::ColorRole role;
    // A selected row uses Highlight only if the style shows decoration as selected. Otherwise an
    // alternate row uses AlternateBase, and any other row paints nothing.
    if (has(c, QStyle::State_Selected)
        && c.style->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, c.option, c.widget))
        role = QPalette::Highlight;
    else if (item->features.testFlag(QStyleOptionViewItem::Alternate))
        role = QPalette::AlternateBase;
    else
        return true;
    // Disabled wins over the active or inactive group.
    QPalette::ColorGroup group = has(c, QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    if (!has(c, QStyle::State_Enabled))
        group = QPalette::Disabled;
    c.painter->fillRect(c.option->rect, c.option->palette.brush(group, role));
    return true;
}

bool classicStatusBar(const DrawContext& c)
{
    const PainterStateGuard guard(c.painter, false);
    fillFromApplicationWindow(c, c.option->rect);
    // Both the fill and the top line use the application palette, unlike the other status-bar
    // variants, which take the line colour from the option.
    c.painter->setPen(QGuiApplication::palette().color(QPalette::Midlight));
    c.painter->drawLine(c.option->rect.topLeft(), c.option->rect.topRight());
    return true;
}

bool modernCommandPanel(const DrawContext& c)
{
    if (qstyleoption_cast<const QStyleOptionButton*>(c.option))
        paintCommandPanel(c, modernCommandColors(c));
    return true;
}

bool modernToolPanel(const DrawContext& c)
{
    const QColor normal = c.ext(Id::ButtonNormalColor, QColor());
    modernToolPanelWith(
        c, {c.option->palette.color(QPalette::Active, QPalette::Midlight), inset(c.option->rect, c.k())}, &normal);
    return true;
}

bool modernStatusBar(const DrawContext& c)
{
    const PainterStateGuard guard(c.painter, false);
    fillFromApplicationWindow(c, c.option->rect);
    c.painter->setPen(c.option->palette.color(QPalette::Active, QPalette::Midlight));
    c.painter->drawLine(c.option->rect.topLeft(), c.option->rect.topRight());
    return true;
}

bool darkShadowCommandPanel(const DrawContext& c)
{
    if (qstyleoption_cast<const QStyleOptionButton*>(c.option))
        paintCommandPanel(c, darkShadowCommandColors(c));
    return true;
}

bool darkShadowToolPanel(const DrawContext& c)
{
    const QRect& r = c.option->rect;
    const int k = c.k();
    // The frame pen uses the application-wide TooLButtonBorder. The rectangle shrinks by k only on
    // the right and bottom.
    const ToolShapeFrame frame {DrawContext::appExt(Id::TooLButtonBorder, QColor()),
                                QRect(QPoint(r.left(), r.top()), QPoint(r.right() - k, r.bottom() - k))};
    const QColor background = c.ext(Id::ToolButtonBG, QColor());
    // The noBackground widget property passes a null idle fill, so an idle button paints no
    // background.
    modernToolPanelWith(c, frame, c.boolProperty(WidgetProperty::noBackground) ? nullptr : &background);
    return true;
}

bool darkShadowStatusBar(const DrawContext& c)
{
    const PainterStateGuard guard(c.painter, false);
    const QRect& r = c.option->rect;
    // The top row is left unfilled, and the Midlight line is drawn on the second row, over the
    // fill's first row.
    fillFromApplicationWindow(c, QRect(QPoint(r.left(), r.top() + 1), r.bottomRight()));
    c.painter->setPen(c.option->palette.color(QPalette::Active, QPalette::Midlight));
    c.painter->drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
    return true;
}

}  // namespace Orvel::Style::Primitives
