#pragma once

#include <QBrush>
#include <QPen>

namespace Orvel::Style {

// The drawing's usual pen: solid, square caps, bevel joins.
inline QPen stylePen(const QColor& color, qreal width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}  // namespace Orvel::Style
