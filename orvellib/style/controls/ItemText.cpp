/*
 * Draws item text for OrvelStyle, with dithered or etched rendering when the text is disabled, and
 * lets ModernDarkShadow reuse it after an empty-text check. While the text is drawn, the painter's
 * pen is swapped for the text role's brush, and it is restored before each return.
 */
#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/OrvelStyle.h"

#include <QPainter>

namespace Orvel::Style {
namespace {

// The etch colour of disabled text: Light behind a dark text colour, light
// grey behind a bright one.
QColor etchColor(const QPalette& palette, QPalette::ColorRole role)
{
    const QColor text = palette.color(QPalette::Inactive, role);
    // Weighted sum of the text's inactive colour, at most 32 × 255 = 8160. Black gives 0 and mid
    // grey (128, 128, 128) gives 4096, both under 4512, so both get Light; white gives 8160 and
    // gets grey 180.
    const int weight = 11 * text.red() + 16 * text.green() + 5 * text.blue();
    return weight < 4512 ? palette.color(QPalette::Light) : QColor(180, 180, 180);
}

}  // namespace

void OrvelStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                              bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    if (!painter || text.isEmpty())
        return;
    const QPen entryPen = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(
            QPen(palette.brush(textRole), entryPen.widthF(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // All text is raised one pixel by moving the rectangle's top up.
    const QRect textRect = rect.adjusted(0, -1, 0, 0);
    if (!enabled) {
        if (styleHint(SH_DitherDisabledText)) {
            QRect bounds;
            // Dithered text is drawn once and its bounding box covered with a sparse pattern in
            // the painter's background colour; the normal draw below is skipped.
            painter->drawText(textRect, flags, text, &bounds);
            painter->fillRect(bounds, QBrush(painter->background().color(), Qt::Dense5Pattern));
            painter->setPen(entryPen);
            return;
        }
        if (styleHint(SH_EtchDisabledText)) {
            const QPen textPen = painter->pen();
            QPen etchPen = textPen;
            etchPen.setColor(etchColor(palette, textRole));
            painter->setPen(etchPen);
            // The etch copy is shifted down and right by 1 pixel at scale 1 and by 1.5 at scale 2;
            // the normal text is then drawn over it.
            const double offset = (scale() - 1.0) / 2.0 + 1.0;
            painter->drawText(QRectF(textRect).translated(offset, offset), flags, text);
            painter->setPen(textPen);
        }
    }
    painter->drawText(textRect, flags, text);
    painter->setPen(entryPen);
}

void ModernDarkShadow::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                    bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    if (text.isEmpty())
        return;
    OrvelStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

}  // namespace Orvel::Style
