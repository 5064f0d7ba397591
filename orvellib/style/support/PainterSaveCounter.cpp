/*
 * Pairs each counted painter save with one restore in the destructor.
 */
#include "orvellib/style/support/PainterSaveCounter.h"

#include <QPainter>

namespace Orvel::Style {

PainterSaveCounter::PainterSaveCounter(QPainter* painter, int saves)
    : painter_(painter)
    , saves_(saves)
{
}

PainterSaveCounter::~PainterSaveCounter()
{
    // A count passed to the constructor is restored too, covering saves made before the counter
    // existed.
    for (; saves_ > 0; --saves_)
        painter_->restore();
}

void PainterSaveCounter::save()
{
    painter_->save();
    ++saves_;
}

}  // namespace Orvel::Style
