/*
 * Paints spin boxes at the classic, modern and dark-shadow levels and answers their sub-control
 * rectangles. layoutInput collects the option's values, the frame metric and the down-arrow widget
 * property for the geometry functions. The painters read step-button rectangles back through the
 * style's subControlRect. The classic painter draws the frame, then the up button, then the down
 * button. The two modern levels share modernBox and differ only in the ModernLook they pass.
 */
#include "orvellib/style/complex/BoxDrawing.h"
#include "orvellib/style/complex/ComplexControls.h"
#include "orvellib/style/complex/SpinBoxGeometry.h"
#include "orvellib/style/complex/SpinBoxShadow.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/StyleTable.h"
#include "orvellib/style/support/ArrowImage.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QStyleOptionSpinBox>

namespace Orvel::Style::Complex {
namespace {

using Id = ExtendedColorId;

SpinBoxLayoutInput layoutInput(const OrvelStyle* style, const QStyleOptionSpinBox& option, const QWidget* widget)
{
    SpinBoxLayoutInput in;
    in.rect = option.rect;
    in.direction = option.direction;
    in.frameWidth = option.frame ? style->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &option, widget) : 1;
    in.scale = style->scale();
    in.buttons = option.buttonSymbols != QAbstractSpinBox::NoButtons;
    // The same widget property modernBox reads to draw the arrow, so the down area and its image
    // go together.
    in.downArrow = boolProperty(widget, WidgetProperty::spinBoxDownArrow);
    return in;
}

// One classic step button: its bevel fill clipped to its area and a
// triangle of one-pixel lines, the up triangle's tip below the centre, the
// down triangle's tip above it.
void classicStepButton(const DrawContext& c, const QStyleOptionSpinBox& option, QStyle::SubControl sub)
{
    if (!(option.subControls & sub))
        return;
    const bool up = sub == QStyle::SC_SpinBoxUp;
    const QRect r = c.style->subControlRect(QStyle::CC_SpinBox, &option, sub, c.widget);
    const bool active = option.activeSubControls & sub;
    // A button looks live only while the box is enabled and its own step direction is allowed.
    const bool on = option.state.testFlag(QStyle::State_Enabled)
        && option.stepEnabled.testFlag(up ? QAbstractSpinBox::StepUpEnabled : QAbstractSpinBox::StepDownEnabled);
    const bool hover = active && option.state.testFlag(QStyle::State_MouseOver);
    const bool pressed = active && (option.state & (QStyle::State_Sunken | QStyle::State_On));
    const BoxDrawing::ButtonColors colors = BoxDrawing::classicButtonColors(option.palette, on, hover, pressed);

    c.painter->setClipRect(r);
    c.painter->setBrush(colors.fill);
    c.painter->setPen(option.palette.color(QPalette::Active, QPalette::Midlight));
    // The down button's rectangle is raised a pixel. An aliased one-pixel outline covers one row
    // below its rectangle, and the clip to r removes that row from the up button. Raised, the down
    // button loses its top row instead and keeps its bottom one, so no outline runs between the
    // two buttons.
    const int shift = up ? 0 : -1;
    c.painter->drawRect(QRect(QPoint(r.left(), r.top() + shift), QPoint(r.right() - 1, r.bottom() + shift)));

    c.painter->setPen(colors.arrow);
    const int n = Scaled::trunc(3, c.scale);
    const int cx = (r.left() + r.right()) / 2;
    const int cy = (r.top() + r.bottom()) / 2;
    // The up triangle grows downward from its tip and the down triangle upward from its tip, each
    // row two pixels wider than the last.
    const int tipY = up ? cy + Scaled::trunc(1, c.scale) : cy - Scaled::trunc(0.5, c.scale);
    for (int i = 0; i < n; ++i) {
        const int y = up ? tipY + i : tipY - i;
        c.painter->drawLine(cx - i, y, cx + i, y);
    }
}

// The modern spin box's look: its fill and frame colours, whether the
// application style's inner shadow shows, and where the down arrow sits.
struct ModernLook {
    QColor fill;
    QColor frame;
    // Zero means no inner shadow.
    double shadowAlpha;
    // How far left of the down area's centre the arrow image sits.
    double arrowShiftX;
};

ModernLook modernLook(const DrawContext& c)
{
    const bool focus = c.option->state.testFlag(QStyle::State_HasFocus);
    return {c.ext(Id::SpinBoxBackgroundColor, QColor()),
            c.ext(focus ? Id::OnKeyBoardFocusColor : Id::SpinBoxFrameColor, QColor()), 0.0, c.style->scaled(3)};
}

// The inner shadow is lighter the lighter the application style's tone.
double darkShadowAlpha()
{
    const StyleRow* row = applicationStyleRow();
    const StyleTone tone = row ? row->tone : StyleTone::Dark;
    // Without an application style row, the dark tone's 0.2 applies.
    return tone == StyleTone::Light ? 0.05 : tone == StyleTone::Mid ? 0.1 : 0.2;
}

ModernLook darkShadowLook(const DrawContext& c)
{
    const QStyle::State state = c.option->state;
    // Active needs an enabled box that is hovered, on or sunken; focus alone only highlights the
    // frame. An active box drops the inner shadow.
    const bool active = (state & (QStyle::State_MouseOver | QStyle::State_On | QStyle::State_Sunken))
        && state.testFlag(QStyle::State_Enabled);
    const bool highlighted = active || state.testFlag(QStyle::State_HasFocus);
    return {c.ext(active ? Id::ComboboxHoveredColor : Id::ComboboxNormalColor, QColor()),
            c.ext(highlighted ? Id::OnKeyBoardFocusColor : Id::ComboBoxFrameColor, QColor()),
            active ? 0.0 : darkShadowAlpha(), c.style->scaled(6)};
}

// A shadow inside the top and right edges of the frame rectangle, darkest at
// the top-right corner, covered by the background fill except for a
// two-pixel band.
void innerShadow(const DrawContext& c, const QRectF& frame, double pw, double alpha)
{
    const std::optional<QRadialGradient> gradient = spinBoxShadowGradient(frame, alpha);
    if (!gradient)
        return;
    const double radius = c.style->scaled(4);
    c.painter->setPen(Qt::NoPen);
    c.painter->setBrush(*gradient);
    c.painter->drawRoundedRect(frame, radius, radius);
    c.painter->setBrush(c.ext(Id::SpinBoxBackgroundColor, QColor()));
    // The cover starts 2 pixels below the pen's inner edge and stops 2 pixels short of it on the
    // right, but reaches it at the bottom and left. The shadow therefore shows only in a 2-pixel
    // band along the top and right.
    c.painter->drawRoundedRect(
        QRectF(frame.x() + pw / 2, frame.y() + pw / 2 + 2, frame.width() - pw - 2, frame.height() - pw - 2),
        radius, radius);
}

// The modern box: a rounded (or, with "boxBorder", square) frame, the inner
// shadow where the look has one, and the down-arrow image when the box shows
// its down-arrow area. The painter is left as it was, antialiasing included.
bool modernBox(const DrawContext& c, const ModernLook& look)
{
    const auto* option = qstyleoption_cast<const QStyleOptionSpinBox*>(c.option);
    if (!option)
        return true;
    const PainterStateGuard guard(c.painter, true);
    const bool boxBorder = c.boolProperty(WidgetProperty::boxBorder);
    // Focus draws a 2-pixel pen and a square border a 1-pixel one; otherwise the scale is rounded
    // by Scaled::roundAway.
    const double pw = option->state.testFlag(QStyle::State_HasFocus) ? 2.0
        : boxBorder                                                  ? 1.0
                                                                     : Scaled::roundAway(c.scale);
    const QRectF frame = BoxDrawing::strokeRect(option->rect, pw);
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    // Square caps and mitre joins keep the corners of the square border sharp.
    c.painter->setPen(QPen(QBrush(look.frame), pw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    c.painter->setBrush(look.fill);
    if (boxBorder) {
        c.painter->drawRect(frame);
    } else {
        const double radius = c.style->scaled(4);
        c.painter->drawRoundedRect(frame, radius, radius);
        // The shadow goes only inside the rounded frame, and only when the look has an alpha.
        if (look.shadowAlpha != 0)
            innerShadow(c, frame, pw, look.shadowAlpha);
    }
    if (c.boolProperty(WidgetProperty::spinBoxDownArrow)) {
        const QRect r = c.style->subControlRect(QStyle::CC_SpinBox, option, QStyle::SC_SpinBoxDown, c.widget);
        const bool enabled = option->state.testFlag(QStyle::State_Enabled);
        // The centre's x is an integer halfway point moved left by the shift. A down area from
        // column 100 to 124 with a shift of 3 gives 109.
        const QPointF centre((r.left() + r.right()) / 2 - look.arrowShiftX,
                             (r.top() + r.bottom()) / 2 + c.style->scaled(1));
        drawArrowImage(c.painter, "components", enabled ? "normal" : "disabled", StyleLevel::Modern, centre);
    }
    return true;
}

}  // namespace

bool classicSpinBox(const DrawContext& c)
{
    const auto* option = qstyleoption_cast<const QStyleOptionSpinBox*>(c.option);
    // Any other option draws nothing and still returns true.
    if (!option)
        return true;
    const PainterStateGuard guard(c.painter, false);
    BoxDrawing::classicFrame(c);
    classicStepButton(c, *option, QStyle::SC_SpinBoxUp);
    classicStepButton(c, *option, QStyle::SC_SpinBoxDown);
    return true;
}

bool modernSpinBox(const DrawContext& c)
{
    return modernBox(c, modernLook(c));
}

bool darkShadowSpinBox(const DrawContext& c)
{
    return modernBox(c, darkShadowLook(c));
}

std::optional<QRect> classicSpinBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                        QStyle::SubControl sub, const QWidget* widget)
{
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (!spin)
        return std::nullopt;
    // An option that is not a spin box gives nullopt, here and in the modern version below.
    return Style::classicSpinBoxRect(layoutInput(style, *spin, widget), sub);
}

std::optional<QRect> modernSpinBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                       QStyle::SubControl sub, const QWidget* widget)
{
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (!spin)
        return std::nullopt;
    return Style::modernSpinBoxRect(layoutInput(style, *spin, widget), sub);
}

}  // namespace Orvel::Style::Complex
