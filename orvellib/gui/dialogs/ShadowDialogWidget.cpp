/*
 * Draws a blurred drop shadow in a separate, input-transparent tool window that tracks a target
 * widget. The contents margins reserve room for the blur around the target, followTarget sizes the
 * window to the target plus those margins, and paintEvent draws a pixmap built by renderShadow and
 * cached until a resize or style change clears it.
 */
#include "orvellib/gui/dialogs/ShadowDialogWidget.h"

#include "orvellib/gui/dialogs/RoundedRegion.h"
#include "orvellib/gui/effects/RecursiveGaussianBlur.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include <cstring>

namespace Orvel::GUI {
namespace {

constexpr int shadowAlpha = 96;
constexpr int extraMargin = 3;

}  // namespace

ShadowDialogWidget::ShadowDialogWidget(QWidget* parent, QWidget* target, int radius, int offset)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint)
    , target_(target)
    , radius_(radius)
    , offset_(offset)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QLatin1String(shadowObjectName));
    // With radius 4 and offset 3 the margins are 4 on the left and top and 10 on the right and
    // bottom, so the shadow reaches further down and to the right, the way it is offset.
    const int nearSide = radius - offset + extraMargin;
    const int farSide = radius + offset + extraMargin;
    setContentsMargins(nearSide, nearSide, farSide, farSide);
}

void ShadowDialogWidget::followTarget()
{
    if (!target_)
        return;
    const QMargins m = contentsMargins();
    const QRect g = target_->geometry();
    setGeometry(
        QRect(QPoint(g.x() - m.left(), g.y() - m.top()), QPoint(g.right() + m.right(), g.bottom() + m.bottom())));
}

// Fills the target's rounded shape, or its visible and children regions when that shape is empty,
// with alpha 96 in an 8-bit plane, shifted by the margins plus the offset and clipped to the
// plane, blurs it by the radius, then turns each level into black at that opacity. The plane's
// width is rounded up to a multiple of 4, so 457 becomes 460. target_ must be non-null, which
// paintEvent checks.
QPixmap ShadowDialogWidget::renderShadow() const
{
    const QRect targetRect(QPoint(0, 0), target_->size());
    QRegion shape = roundedRegion(targetRect);
    if (shape.isEmpty())
        shape = target_->visibleRegion() + target_->childrenRegion();

    const int width = (this->width() + 3) / 4 * 4;
    QImage plane(width, height(), QImage::Format_Grayscale8);
    plane.fill(0);
    const QPoint shift(contentsMargins().left() + offset_, contentsMargins().top() + offset_);
    for (const QRect& rect : shape) {
        const QRect area = rect.translated(shift) & plane.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memset(plane.scanLine(y) + area.left(), shadowAlpha, size_t(area.width()));
    }
    blurAlphaPlane(plane, float(radius_));

    // Black at the blurred opacity.
    QImage shadow(plane.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < plane.height(); ++y) {
        const uchar* alpha = plane.constScanLine(y);
        auto* pixels = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < plane.width(); ++x)
            pixels[x] = qRgba(0, 0, 0, alpha[x]);
    }
    return QPixmap::fromImage(shadow);
}

void ShadowDialogWidget::paintEvent(QPaintEvent*)
{
    if (!target_)
        return;
    // Rendered once and reused until resizeEvent or a style change clears the cache.
    if (cache_.isNull())
        cache_ = renderShadow();
    QPainter painter(this);
    painter.drawPixmap(0, 0, cache_);
}

void ShadowDialogWidget::resizeEvent(QResizeEvent* event)
{
    cache_ = QPixmap();
    QWidget::resizeEvent(event);
}

void ShadowDialogWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        cache_ = QPixmap();
    QWidget::changeEvent(event);
}

}  // namespace Orvel::GUI
