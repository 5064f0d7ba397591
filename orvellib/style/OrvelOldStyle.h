#pragma once

#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>
#include <QStyleOption>

#include <optional>

namespace Orvel::Style {

// The legacy style: the platform's default style with horizontal sliders drawn
// and sized from skin images of ":/OldStyle/skin/", left clicks that move a
// slider to the clicked position, and the classic palette of the OrvelStyle
// folder. It is not part of the OrvelStyle family.
class OrvelOldStyle : public QProxyStyle {
public:
    OrvelOldStyle();

    QPalette standardPalette() const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

    // A skin image by a name relative to the style's folder, through the
    // global pixmap cache under the relative name.
    virtual bool loadPixmap(const char* name, QPixmap& out) const;
    // The style's "ResourcePath" property.
    virtual QString resourcePath() const;

private:
    void drawSlider(const QStyleOptionSlider* slider, QPainter* painter, const QWidget* widget) const;
    // The size of a skin image read straight from the folder, not through
    // the cache; 0 × 0 when it is missing.
    QSize skinImageSize(const char* name) const;
    // The slider metrics the skin images define; nothing for other metrics.
    std::optional<int> sliderMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const;

    mutable bool paletteLoaded = false;
    mutable QPalette palette;
};

}  // namespace Orvel::Style
