#pragma once

#include <QBrush>
#include <QPen>
#include <QRegion>

class QPainter;

namespace Orvel::Style {

// Restores the painter state a drawing operation changes when it goes out of
// scope. Full: save() now and restore() at the end. Not full: only the pen,
// the brush and the clipping (region, or clipping off) come back.
class PainterStateGuard {
public:
    PainterStateGuard(QPainter* painter, bool full);
    ~PainterStateGuard();
    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter* painter_;
    bool full_;
    QPen pen_;
    QBrush brush_;
    bool clipping_ = false;
    QRegion clipRegion_;
};

}  // namespace Orvel::Style
