/*
 * Declares the dark shadowed modern style, which keeps ModernStyle's structure but overrides its
 * polishing, drawing, tab layout, sub-control geometry, metrics and sizes, and adds text drawing
 * of its own. It keeps ModernStyle's subElementRect and styleHint. The using-declarations keep the
 * other polish and unpolish overloads visible, since declaring one overload of a name hides the
 * inherited rest.
 */
#pragma once

#include "orvellib/style/ModernStyle.h"

namespace Orvel::Style {

// The shadowed modern look, dark.
// Its colours and images come from ":/Styles/ModernDarkShadow/".
class ModernDarkShadow : public ModernStyle {
    Q_OBJECT

public:
    ModernDarkShadow();

    using ModernStyle::polish;
    using ModernStyle::unpolish;
    // Shadowed; ModernLightShadow and ModernMidShadow do not override it, so they report it too.
    StyleLevel level() const override;

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    void polish(QApplication* application) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // ModernStyle does not declare drawItemText, so this overrides OrvelStyle's version directly.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // Overrides the virtual tabLayout ModernStyle introduces, so calls through a ModernStyle
    // pointer reach this layout.
    void tabLayout(const QStyleOptionTab* option, const QWidget* widget, QRect* textRect,
                   QRect* iconRect) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
};

}  // namespace Orvel::Style
