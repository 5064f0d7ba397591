/*
 * Lays out and draws a group box: a title row holding the label and an optional check box, the
 * frame and contents rectangles, and then the frame clipped around the title, the bold label and
 * the check indicator. groupBoxRect is the sub-control rule behind classicGroupBoxRect and
 * darkShadowGroupBoxRect, which differ only in the side margin (8 or 7 before scaling). groupBox
 * takes the label and check-box rectangles from the proxy's subControlRect, so the drawing follows
 * whichever rule the active style installs. It returns true even for an option that is not a group
 * box.
 */
#include "orvellib/style/complex/ComplexControls.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <cstring>

namespace Orvel::Style::Complex {
namespace {

// The label's font: the widget's, or the application's group-box font when
// no widget is given, in bold.
QFont labelFont(const QWidget* widget)
{
    QFont font = widget ? widget->font() : QApplication::font("QGroupBox");
    font.setWeight(QFont::Bold);
    return font;
}

bool hasCheckBox(const QStyleOptionGroupBox& box)
{
    return box.subControls & QStyle::SC_GroupBoxCheckBox;
}

// The label and its check box side by side, aligned in the title row.
QRect labelOrCheckBoxRect(const OrvelStyle* style, const QStyleOptionGroupBox& box, QStyle::SubControl sub,
                          const QWidget* widget, int margin)
{
    const QFontMetrics fm(labelFont(widget));
    const int h = fm.height();
    // The text plus one trailing space is measured with mnemonics shown, so a '&' marker adds no
    // width.
    const int tw = fm.size(Qt::TextShowMnemonic, box.text + QLatin1Char(' ')).width();
    const QRect& r = box.rect;
    // The title row is one label-font line tall and inset by the margin on both sides.
    const QRect row(QPoint(r.left() + margin, r.top()), QPoint(r.right() - margin, r.top() + h - 1));
    const QStyle* proxy = style->proxy();
    const int indW = proxy->pixelMetric(QStyle::PM_IndicatorWidth, &box, widget);
    // The room the check box takes ahead of the text. Example: spacing 4 and indicator width 13
    // give 16.
    const int cbs = proxy->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &box, widget) + indW - 1;
    const bool check = hasCheckBox(box);
    // The label (and the check box, when present) is placed inside the row by the box's alignment
    // and direction.
    const QRect total = QStyle::alignedRect(box.direction, box.textAlignment, QSize(check ? tw + cbs : tw, h),
                                            row);
    if (!check)
        return total;
    const bool leftToRight = box.direction != Qt::RightToLeft;
    if (sub == QStyle::SC_GroupBoxCheckBox) {
        const int indH = proxy->pixelMetric(QStyle::PM_IndicatorHeight, &box, widget);
        // In right-to-left layouts the indicator sits at the right end, starting indW pixels left
        // of total.right().
        const int left = leftToRight ? total.left() : total.right() - indW;
        // Centred vertically in the row. Example: h 16 and indH 13 put it 1 pixel below the top.
        return QRect(left, total.top() + (h - indH) / 2, indW, indH);
    }
    if (leftToRight)
        return QRect(QPoint(total.left() + cbs - 2, total.top()), QPoint(total.right() - 2, total.bottom()));
    return QRect(total.topLeft(), QPoint(total.right() - cbs, total.bottom()));
}

QRect frameOrContentsRect(const OrvelStyle* style, const QStyleOptionGroupBox& box, QStyle::SubControl sub,
                          const QWidget* widget)
{
    const QStyle* proxy = style->proxy();
    // A title line is reserved only when there is text or a check box. This uses the option's font
    // metrics, not the bold label font.
    const int topH = !box.text.isEmpty() || hasCheckBox(box) ? box.fontMetrics.height() : 0;
    const int va = proxy->styleHint(QStyle::SH_GroupBox_TextLabelVerticalAlignment, &box, widget);
    // AlignVCenter starts the frame halfway down the title (topH 14 gives 7), AlignTop starts it
    // below the title (14), and any other value starts it at 0.
    const int topMargin = (va & Qt::AlignVCenter) ? topH / 2 : ((va & Qt::AlignTop) ? topH : 0);
    const QRect& r = box.rect;
    if (sub == QStyle::SC_GroupBoxFrame)
        return QRect(QPoint(r.left(), topMargin), r.bottomRight());
    // A widget whose class is named Q3GroupBox, or a flat box, gets no frame-width inset.
    const bool oldGroupBox = widget && std::strcmp(widget->metaObject()->className(), "Q3GroupBox") == 0;
    const int fw = oldGroupBox || box.features.testFlag(QStyleOptionFrame::Flat)
        ? 0
        : proxy->pixelMetric(QStyle::PM_DefaultFrameWidth, &box, widget);
    // The contents start below the full title height plus the frame width.
    return QRect(QPoint(r.left() + fw, topH + fw), QPoint(r.right() - fw, r.bottom() - fw));
}

std::optional<QRect> groupBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                  QStyle::SubControl sub, const QWidget* widget, double sideMargin)
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!box)
        return std::nullopt;
    switch (sub) {
    case QStyle::SC_GroupBoxCheckBox:
    case QStyle::SC_GroupBoxLabel:
        // The side margin is scaled by the style's scale and truncated to whole pixels.
        return labelOrCheckBoxRect(style, *box, sub, widget, Scaled::trunc(sideMargin, style->scale()));
    case QStyle::SC_GroupBoxFrame:
    case QStyle::SC_GroupBoxContents:
        return frameOrContentsRect(style, *box, sub, widget);
    default:
        // For other sub-controls the calling subControlRect uses the common rectangle instead.
        return std::nullopt;
    }
}

// The frame, clipped so that it does not run through the title.
void drawFrame(const DrawContext& c, const QStyleOptionGroupBox& box, const QRect& textRect,
               const QRect& checkRect)
{
    const PainterStateGuard guard(c.painter, false);
    QStyleOptionFrame frame;
    // Copies the base option fields (state, palette, direction and so on) before the
    // frame-specific ones.
    frame.QStyleOption::operator=(box);
    frame.features = box.features;
    frame.lineWidth = box.lineWidth;
    frame.midLineWidth = box.midLineWidth;
    frame.rect = c.style->proxy()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxFrame, c.widget);
    QRegion clip(box.rect);
    // The title area is cut out only when there is text. With a check box, the union of both
    // rectangles is widened by 4 pixels on the check box's side: left for left-to-right, right for
    // right-to-left.
    if (!box.text.isEmpty()) {
        if (!hasCheckBox(box))
            clip -= textRect;
        else if (box.direction == Qt::RightToLeft)
            clip -= checkRect.united(textRect).adjusted(0, 0, 4, 0);
        else
            clip -= checkRect.united(textRect).adjusted(-4, 0, 0, 0);
    }
    c.painter->setClipRegion(clip);
    c.style->proxy()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, c.painter, c.widget);
}

void drawLabel(const DrawContext& c, const QStyleOptionGroupBox& box, const QRect& textRect)
{
    const PainterStateGuard guard(c.painter, true);
    const QStyle* proxy = c.style->proxy();
    const bool ownColour = box.textColor.isValid();
    if (ownColour)
        c.painter->setPen(box.textColor);
    c.painter->setFont(labelFont(c.widget));
    int flags = int(box.textAlignment) | Qt::TextShowMnemonic | Qt::AlignHCenter;
    if (!proxy->styleHint(QStyle::SH_UnderlineShortcut, &box, c.widget))
        flags |= Qt::TextHideMnemonic;
    proxy->drawItemText(c.painter, textRect, flags, box.palette, box.state.testFlag(QStyle::State_Enabled),
                        box.text, ownColour ? QPalette::NoRole : QPalette::WindowText);
    // The focus rectangle surrounds the label only.
    if (box.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(box);
        focus.rect = textRect;
        proxy->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, c.painter, c.widget);
    }
}

}  // namespace

bool groupBox(const DrawContext& c)
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(c.option);
    // Returning true stops the caller from falling back to Qt's drawing for a non-group-box
    // option.
    if (!box)
        return true;
    const QStyle* proxy = c.style->proxy();
    const QRect textRect = proxy->subControlRect(QStyle::CC_GroupBox, box, QStyle::SC_GroupBoxLabel, c.widget);
    const QRect checkRect = proxy->subControlRect(QStyle::CC_GroupBox, box, QStyle::SC_GroupBoxCheckBox, c.widget);
    if (box->subControls & QStyle::SC_GroupBoxFrame)
        drawFrame(c, *box, textRect, checkRect);
    if ((box->subControls & QStyle::SC_GroupBoxLabel) && !box->text.isEmpty())
        drawLabel(c, *box, textRect);
    // The indicator is drawn whenever the check-box sub-control is requested, even with an empty
    // text.
    if (hasCheckBox(*box)) {
        QStyleOptionButton check;
        // Copying the box's state carries its On/Off flags to the indicator.
        check.QStyleOption::operator=(*box);
        check.rect = checkRect;
        proxy->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, c.painter, c.widget);
    }
    return true;
}

std::optional<QRect> classicGroupBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                         QStyle::SubControl sub, const QWidget* widget)
{
    return groupBoxRect(style, option, sub, widget, 8);
}

std::optional<QRect> darkShadowGroupBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                            QStyle::SubControl sub, const QWidget* widget)
{
    return groupBoxRect(style, option, sub, widget, 7);
}

}  // namespace Orvel::Style::Complex
