/*
 * Restores painter state when the scope ends, either by a full save and restore or by copying back
 * only the pen, the brush and the clip.
 */
#include "orvellib/style/support/PainterStateGuard.h"

#include <QPainter>

namespace Orvel::Style {

PainterStateGuard::PainterStateGuard(QPainter* painter, bool full)
    : painter_(painter)
    , full_(full)
{
    if (full_) {
        painter_->save();
        return;
    }
    pen_ = painter_->pen();
    brush_ = painter_->brush();
    clipping_ = painter_->hasClipping();
    // The region is copied only while clipping is on; without it the destructor turns clipping off
    // instead of setting a region.
    if (clipping_)
        clipRegion_ = painter_->clipRegion();
}

PainterStateGuard::~PainterStateGuard()
{
    if (full_) {
        painter_->restore();
        return;
    }
    painter_->setPen(pen_);
    painter_->setBrush(brush_);
    if (clipping_)
        painter_->setClipRegion(clipRegion_);
    else
        painter_->setClipping(false);
}

}  // namespace Orvel::Style
