#pragma once

#include "orvellib/style/OrvelStyle.h"

namespace Orvel::Style {

// The modern look: its own drawing, metrics and polishing over the classic style.
// Its colours and images come from ":/Styles/ModernStyle/".
class ModernStyle : public OrvelStyle {
    Q_OBJECT

public:
    ModernStyle();

    using OrvelStyle::polish;
    using OrvelStyle::unpolish;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    void polish(QApplication* application) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    bool isModern() const override;
    StyleLevel level() const override;
    // The modern text and icon rectangles of a tab, in the tab's own
    // coordinates; the icon rectangle is null without an icon.
    virtual void tabLayout(const QStyleOptionTab* option, const QWidget* widget, QRect* textRect,
                           QRect* iconRect) const;
};

}  // namespace Orvel::Style
