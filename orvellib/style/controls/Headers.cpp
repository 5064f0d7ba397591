/*
 * Paints header sections in a classic and a modern look, and draws header labels. Each drawer
 * casts the option to QStyleOptionHeader and returns false when that fails, leaving the element to
 * the caller's fallback. Sections reach left or up by reachOf, so neighbours paint over one shared
 * border line instead of two. The modern section and the label also read the noDownBorder property
 * of the header's parent.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DerivedColors.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <QTextOption>
#include <QWidget>

namespace Orvel::Style::Controls {
namespace {

// How far a section reaches over its neighbours, so that they share borders.
struct SectionReach {
    int e;  // left, for a horizontal section that is not the only one
    int v;  // up, for a vertical section
};

SectionReach reachOf(const QStyleOptionHeader& header)
{
    const bool horizontal = header.orientation == Qt::Horizontal;
    // Examples: a horizontal middle section gives {1, 0}, a horizontal OnlyOneSection gives {0,
    // 0}, and any vertical section gives {0, 1}.
    return {horizontal && header.position != QStyleOptionHeader::OnlyOneSection ? 1 : 0, horizontal ? 0 : 1};
}

// The header's parent asks for a header without its lower border; false
// without a widget or parent.
bool noDownBorder(const DrawContext& c)
{
    return c.widget && boolProperty(c.widget->parentWidget(), WidgetProperty::noDownBorder);
}

}  // namespace

bool classicHeaderSection(const DrawContext& c)
{
    const auto* header = optionCast<QStyleOptionHeader>(c.option, 1);
    if (!header)
        return false;
    const PainterStateGuard guard(c.painter, false);
    const QPalette& pal = header->palette;
    // A pressed look is shown only for an enabled section; a disabled one keeps the light fill
    // even when sunken.
    const bool sunken = header->state.testFlag(QStyle::State_Enabled)
        && header->state.testFlag(QStyle::State_Sunken);
    const QColor fill = sunken ? pal.color(QPalette::Window).darker(110) : buttonLightColor(pal);
    const QColor inner = sunken ? pal.color(QPalette::Window).darker(114) : buttonLightColor(pal);
    const SectionReach reach = reachOf(*header);
    const QRect& r = header->rect;
    c.painter->setPen(frameDarkColor(pal));
    c.painter->setBrush(Qt::NoBrush);
    // The outer frame starts reach pixels left of or above the section and stops one pixel short
    // of its right and bottom.
    c.painter->drawRect(
        QRect(QPoint(r.left() - reach.e, r.top() - reach.v), QPoint(r.right() - 1, r.bottom() - 1)));
    c.painter->setPen(inner);
    c.painter->setBrush(fill);
    // The inner rectangle sits one pixel inside the frame, outlined in the inner colour and
    // filled, both darker when sunken.
    c.painter->drawRect(
        QRect(QPoint(r.left() + 1 - reach.e, r.top() + 1 - reach.v), QPoint(r.right() - 2, r.bottom() - 2)));
    return true;
}

bool modernHeaderSection(const DrawContext& c)
{
    const auto* header = optionCast<QStyleOptionHeader>(c.option, 1);
    if (!header)
        return false;
    const PainterStateGuard guard(c.painter, false);
    const QColor border = c.ext(ExtendedColorId::WindowBorder, QColor());
    const QColor base = c.ext(ExtendedColorId::WindowBase, QColor());
    const SectionReach reach = reachOf(*header);
    const QRect& o = header->rect;
    const QRect r(QPoint(o.left() - reach.e, o.top() - reach.v), QPoint(o.right() - 1, o.bottom() - 1));
    QPainter* p = c.painter;
    p->setBrush(base);
    if (noDownBorder(c)) {
        // With noDownBorder, the section is filled and outlined in the base colour, and only its
        // bottom and right edges are drawn in the border colour.
        p->setPen(base);
        p->drawRect(r);
        p->setPen(border);
        p->drawLine(o.left() - reach.e, o.bottom(), o.right() - 1, o.bottom());
        p->drawLine(o.right(), o.top(), o.right(), o.bottom());
    } else {
        p->setPen(border);
        p->drawRect(r);
        // A second rectangle one pixel inside the first, in the same border pen, gives a two-pixel
        // border over the base fill.
        p->drawRect(
            QRect(QPoint(o.left() + 1 - reach.e, o.top() + 1 - reach.v), QPoint(o.right() - 2, o.bottom() - 2)));
    }
    return true;
}

bool modernHeaderLabel(const DrawContext& c)
{
    const auto* header = optionCast<QStyleOptionHeader>(c.option, 1);
    if (!header)
        return false;
    const PainterStateGuard guard(c.painter, false);
    // The label is left-aligned when the parent asks for no lower border and centred otherwise; it
    // is drawn with whatever pen the painter already has.
    c.painter->drawText(QRectF(header->rect), header->text,
                        QTextOption(noDownBorder(c) ? Qt::AlignLeft : Qt::AlignCenter));
    return true;
}

}  // namespace Orvel::Style::Controls
