/*
 * Draws a combo box's label: the current icon, then the current text or, on the modern levels, a
 * placeholder. Each level entry point casts the option and returns false without a combo-box
 * option, so the element passes to the next level. Otherwise it narrows the painter's clip to the
 * edit field from the style's subControlRect. drawCurrentIcon then draws the icon and shifts the
 * edit rectangle past it, and the text goes into what is left of that rectangle. Classic draws
 * only a non-editable box's text, inset on both sides; modern adds hover colouring, eliding and
 * the placeholder.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/ComboBoxTextPlace.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QVariant>
#include <QWidget>

namespace Orvel::Style::Controls {
namespace {

// Draws the current icon at the start of the edit field and moves the field
// past it. The modern levels fill an editable box's icon area with Window and
// keep the field inside its old bounds.
void drawCurrentIcon(const DrawContext& c, const QStyleOptionComboBox& box, QRect& edit, bool modern)
{
    // With no icon the edit rectangle stays as it is.
    if (box.currentIcon.isNull())
        return;
    const QIcon::Mode mode = box.state.testFlag(QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    const QPixmap pixmap = box.currentIcon.pixmap(box.iconSize, mode);
    const int iconWidth = box.iconSize.width();
    // The icon area is the icon width plus 4 pixels wide and spans the field's full height;
    // alignedRect mirrors it to the right edge for right-to-left boxes.
    const QRect iconRect = QStyle::alignedRect(box.direction, Qt::AlignLeft | Qt::AlignVCenter,
                                               QSize(iconWidth + 4, edit.height()), edit);
    // Only editable boxes get a fill behind the icon: Window on the modern levels, Base on
    // classic.
    if (box.editable)
        c.painter->fillRect(iconRect, box.palette.brush(modern ? QPalette::Window : QPalette::Base));
    c.style->drawItemPixmap(c.painter, iconRect, Qt::AlignCenter, pixmap);
    const QRect before = edit;
    // The field moves by the same iconWidth + 4 as the icon area, e.g. 20 pixels for a 16-pixel
    // icon, leftwards for right-to-left.
    if (box.direction == Qt::RightToLeft)
        edit.translate(-iconWidth - 4, 0);
    else
        edit.translate(iconWidth + 4, 0);
    // translate keeps the width, so the field would run past its old end; modern intersects it
    // back. E.g. 0..99 becomes 20..119, then 20..99. Classic keeps the shifted rectangle, still
    // bounded by the clip set earlier.
    if (modern)
        edit &= before;
}

QRect editField(const DrawContext& c, const QStyleOptionComboBox& box)
{
    return c.style->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, c.widget);
}

}  // namespace

bool classicComboBoxLabel(const DrawContext& c)
{
    const auto* box = optionCast<QStyleOptionComboBox>(c.option, 1);
    if (!box)
        return false;
    const PainterStateGuard guard(c.painter, false);
    QRect edit = editField(c, *box);
    // IntersectClip keeps any clip already on the painter and narrows it to the field.
    c.painter->setClipRect(edit, Qt::IntersectClip);
    drawCurrentIcon(c, *box, edit, false);
    const int inset = ComboBoxTextPlace::classicLabelInset;
    // Editable boxes and empty texts get only the icon here.
    if (!box->editable && !box->currentText.isEmpty())
        c.style->drawItemText(c.painter, edit.adjusted(inset, 0, -inset, 0),
                              QStyle::visualAlignment(box->direction, Qt::AlignLeft | Qt::AlignVCenter),
                              box->palette, box->state.testFlag(QStyle::State_Enabled), box->currentText,
                              QPalette::NoRole);
    return true;
}

bool modernComboBoxLabel(const DrawContext& c)
{
    const auto* box = optionCast<QStyleOptionComboBox>(c.option, 1);
    if (!box)
        return false;
    const PainterStateGuard guard(c.painter, false);
    QRect edit = editField(c, *box);
    c.painter->setClipRect(edit, Qt::IntersectClip);
    drawCurrentIcon(c, *box, edit, true);
    // Editable boxes and fields under 9 pixels wide get no text or placeholder, only the icon.
    if (box->editable || edit.width() < 9)
        return true;
    const bool enabled = box->state.testFlag(QStyle::State_Enabled);
    if (!box->currentText.isEmpty()) {
        // With NoRole, drawItemText paints with the painter's current pen, so this colour shows
        // only for enabled boxes that are on, sunken or hovered; otherwise the pen already on the
        // painter is used.
        if (enabled && (box->state & (QStyle::State_On | QStyle::State_Sunken | QStyle::State_MouseOver)))
            c.painter->setPen(c.ext(ExtendedColorId::TabSelectedTextColor, QColor()));
        const bool left = c.boolProperty(WidgetProperty::leftTextAlign);
        // The text rectangle moves sideways by the offset ComboBoxTextPlace gives for left-aligned
        // or centred text.
        const QRect textRect = edit.translated(ComboBoxTextPlace::labelShift(left), 0);
        const QFontMetrics metrics = c.widget ? c.widget->fontMetrics() : box->fontMetrics;
        // Eliding uses the field's width, which the shifted text rectangle shares.
        const QString text = metrics.elidedText(box->currentText, Qt::ElideRight, edit.width());
        c.style->drawItemText(
            c.painter, textRect,
            QStyle::visualAlignment(box->direction, left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter),
            box->palette, enabled, text, QPalette::NoRole);
        return true;
    }
    // The placeholder comes only from the widget's property; without a widget nothing is drawn.
    const QString placeholder = c.widget ? c.widget->property(WidgetProperty::placeholderText).toString()
                                         : QString();
    if (placeholder.isEmpty())
        return true;
    // The placeholder uses the disabled WindowText colour, centred and one pixel right of the
    // field.
    c.painter->setPen(box->palette.color(QPalette::Disabled, QPalette::WindowText));
    c.style->drawItemText(c.painter, edit.translated(1, 0),
                          QStyle::visualAlignment(box->direction, Qt::AlignCenter), box->palette, true,
                          placeholder, QPalette::NoRole);
    return true;
}

}  // namespace Orvel::Style::Controls
