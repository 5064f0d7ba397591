/*
 * Implements the legacy proxy style. Horizontal sliders are painted from five skin images loaded
 * from the style's resource folder and kept in the global pixmap cache, and the slider metrics and
 * size hint come from those images' sizes, so layout matches the drawing. Other controls, metrics
 * and hints go to QProxyStyle. The palette is read once from the classic palette file, on first
 * request.
 */
#include "orvellib/style/OrvelOldStyle.h"

#include "orvellib/style/resources/PaletteFile.h"
#include "orvellib/style/resources/StyleResources.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

namespace Orvel::Style {
namespace {

// Names relative to resourcePath(), used unchanged as pixmap-cache keys.
constexpr char handleImage[] = "skin/slider_brush.png";
constexpr char leftGrooveImage[] = "skin/slider_blue_brush.png";
constexpr char rightGrooveImage[] = "skin/slider_grey_brush.png";
constexpr char leftCapImage[] = "skin/slider_left_brush.png";
constexpr char rightCapImage[] = "skin/slider_right_brush.png";

// Null for an option that is not a slider option or is below version 1; callers then draw nothing
// or return a zero metric.
const QStyleOptionSlider* sliderOption(const QStyleOption* option)
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    return slider && slider->version >= 1 ? slider : nullptr;
}

}  // namespace

OrvelOldStyle::OrvelOldStyle()
{
    setObjectName(QStringLiteral("OrvelOldStyle"));
    // Kept as a property so resourcePath reads it back and loadPixmap prepends it.
    setProperty(WidgetProperty::resourcePath, QStringLiteral(":/OldStyle/"));
    registerStyleResources();
}

QString OrvelOldStyle::resourcePath() const
{
    return property(WidgetProperty::resourcePath).toString();
}

bool OrvelOldStyle::loadPixmap(const char* name, QPixmap& out) const
{
    const QString key = QString::fromUtf8(name);
    // The cache is checked before the file, so once a name is cached a changed folder still yields
    // the old image until the cache is cleared.
    if (QPixmapCache::find(key, &out))
        return true;
    // On failure nothing is cached, so the next call tries the file again.
    if (!out.load(resourcePath() + key))
        return false;
    QPixmapCache::insert(key, out);
    return true;
}

QPalette OrvelOldStyle::standardPalette() const
{
    // Raised before loading, so the palette file is read at most once, whatever it yields.
    if (!paletteLoaded) {
        paletteLoaded = true;
        palette = loadStandardPaletteFile(QStringLiteral(":/Styles/OrvelStyle/Standard.palette"));
    }
    return palette;
}

void OrvelOldStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (control != CC_Slider) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A slider option that fails the check draws nothing, not even the base slider.
    if (const QStyleOptionSlider* slider = sliderOption(option))
        drawSlider(slider, painter, widget);
}

void OrvelOldStyle::drawSlider(const QStyleOptionSlider* slider, QPainter* painter, const QWidget* widget) const
{
    // subControlRect is not overridden here, so both rectangles come from the base style.
    const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
    const QRect handle = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
    const bool horizontal = slider->orientation == Qt::Horizontal;
    QPixmap image;
    // Only horizontal sliders get groove images. Example: groove 0..99, handle left 40: blue
    // covers width 40 (0..39), grey covers 99 + 1 - 40 = 60 (40..99).
    if ((slider->subControls & SC_SliderGroove) && groove.isValid() && horizontal) {
        // Both groove parts lie in the groove's own rows: the blue part from
        // the groove's left edge up to the handle, the grey part from the
        // handle to the groove's right end.
        if (loadPixmap(leftGrooveImage, image))
            painter->drawPixmap(QRect(groove.left(), groove.top(), handle.left() - groove.left(), groove.height()),
                                image);
        if (loadPixmap(rightGrooveImage, image))
            painter->drawPixmap(
                QRect(handle.left(), groove.top(), groove.right() + 1 - handle.left(), groove.height()), image);
        // The caps are painted after both parts, over the groove's ends, at their natural sizes.
        if (loadPixmap(leftCapImage, image))
            painter->drawPixmap(groove.topLeft(), image);
        if (loadPixmap(rightCapImage, image))
            painter->drawPixmap(QPoint(groove.right() - 1, groove.top()), image);
    }
    if ((slider->subControls & SC_SliderTickmarks) && slider->tickPosition != QSlider::NoTicks) {
        // A copy limited to tick marks, so the base style draws no groove or handle over the skin.
        QStyleOptionSlider ticks = *slider;
        ticks.subControls = SC_SliderTickmarks;
        QProxyStyle::drawComplexControl(CC_Slider, &ticks, painter, widget);
    }
    // The handle is painted last, on top of groove and ticks; vertical sliders get no handle image
    // either.
    if ((slider->subControls & SC_SliderHandle) && handle.isValid() && horizontal
        && loadPixmap(handleImage, image))
        painter->drawPixmap(handle.topLeft(), image);
}

QSize OrvelOldStyle::skinImageSize(const char* name) const
{
    // Through the pixmap cache: the metrics are asked for on every layout.
    QPixmap image;
    // A missing image gives 0 × 0, so each metric derived from it becomes 0.
    return loadPixmap(name, image) ? image.size() : QSize(0, 0);
}

std::optional<int> OrvelOldStyle::sliderMetric(PixelMetric metric, const QStyleOption* option,
                                               const QWidget* widget) const
{
    switch (metric) {
    // The handle image's height is the slider's thickness; the grey groove's height is the control
    // thickness.
    case PM_SliderThickness:
        return skinImageSize(handleImage).height();
    case PM_SliderControlThickness:
        return skinImageSize(rightGrooveImage).height();
    case PM_SliderLength:
        return skinImageSize(handleImage).width();
    case PM_SliderTickmarkOffset:
        return sliderOption(option) ? QProxyStyle::pixelMetric(metric, option, widget) : 0;
    // Example: horizontal rect 0..199 with a 20-pixel-wide handle gives 199 - (0 + 20) + 1 = 180.
    // The handle's width is subtracted in both orientations.
    case PM_SliderSpaceAvailable: {
        const QStyleOptionSlider* slider = sliderOption(option);
        if (!slider)
            return 0;
        const QRect& r = slider->rect;
        const QSize handle = skinImageSize(handleImage);
        return slider->orientation == Qt::Horizontal ? r.right() - (r.left() + handle.width()) + 1
                                                     : r.bottom() - (r.top() + handle.width()) + 1;
    }
    default:
        // No value sends the metric to the base style.
        return std::nullopt;
    }
}

int OrvelOldStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const std::optional<int> value = sliderMetric(metric, option, widget);
    // Both no value and -1 fall back to the base style's metric.
    return value && *value != -1 ? *value : QProxyStyle::pixelMetric(metric, option, widget);
}

QSize OrvelOldStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                      const QWidget* widget) const
{
    if (type != CT_Slider)
        return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    const QStyleOptionSlider* slider = sliderOption(option);
    // Without a usable slider option the contents size is returned unchanged.
    if (!slider)
        return contentsSize;
    // Through the overridden pixelMetric, so thickness starts at the handle height. Example: 16
    // high with offset 4 and ticks on both sides gives 16 + 4 + 4 = 24.
    int thickness = pixelMetric(PM_SliderThickness, option, widget);
    const int tickOffset = pixelMetric(PM_SliderTickmarkOffset, option, widget);
    if (slider->tickPosition & QSlider::TicksBelow)
        thickness += tickOffset;
    if (slider->tickPosition & QSlider::TicksAbove)
        thickness += tickOffset;
    return slider->orientation == Qt::Horizontal ? QSize(contentsSize.width(), thickness)
                                                 : QSize(thickness, contentsSize.height());
}

int OrvelOldStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    // A left click moves the slider straight to the clicked position instead of paging.
    if (hint == SH_Slider_AbsoluteSetButtons)
        return Qt::LeftButton;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace Orvel::Style
