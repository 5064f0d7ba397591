#pragma once

#include "orvellib/style/BaseStyle.h"
#include "orvellib/style/resources/PaletteReader.h"

#include <QPalette>
#include <QPixmap>
#include <QString>

#include <memory>

class QProgressBar;
class QStyleOptionTab;

namespace Orvel::Style {

class ProgressAnimation;
class TextExtentCache;

// The classic style and the base of every style of the family. It holds the
// state all of them share: the palettes read from its resource folder and the
// UI scale it draws at. Subclasses only change the object name and the
// resource folder ("ResourcePath"), or add drawing of their own.
class OrvelStyle : public BaseStyle {
    Q_OBJECT

public:
    OrvelStyle();
    ~OrvelStyle() override;

    // The UI scale; 1.0 until the style is installed with a scale.
    double scale() const override { return scale_; }
    void setScale(double scale) { scale_ = scale; }
    // A base size at the style's scale; callers round or truncate.
    double scaled(double value) const { return value * scale_; }

    QPalette standardPalette() const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option,
                      const QWidget* widget) const override;

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    void polish(QApplication* application) override;
    void unpolish(QApplication* application) override;
    void polish(QPalette& palette) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // The classic text and icon rectangles of a tab, in the tab's own
    // coordinates; the icon rectangle is null without an icon.
    void classicTabLayout(const QStyleOptionTab* option, const QWidget* widget, QRect* textRect,
                          QRect* iconRect) const;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& point, const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // Watches progress bars (busy animation) and carries the drag-to-step
    // mode of spin boxes.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The busy progress-bar animation: the step advances every 40 ms while a
    // progress bar is shown; the timer id is 0 when no timer runs.
    int animationStep() const;
    int animationTimerId() const;
    int listedProgressBarCount() const;
    // Test and gallery seam: pins the step to a value.
    void setAnimationStepForTesting(int step);

    bool isModern() const override;
    StyleLevel level() const override;
    // The named colours of "Extended.palette", read on the first call.
    virtual const ExtendedColorMap* extendedPalette() const;
    // The style's resource folder ("ResourcePath"), ending in '/'.
    virtual QString resourcePath() const;
    // A skin image by a name relative to the style's folder, through the
    // global pixmap cache, falling back to the classic folders.
    virtual bool loadSkinPixmap(const char* name, QPixmap& out) const;
    // A cached grey and white checkerboard of squares cell pixels wide.
    virtual QPixmap emptyPattern(int cell) const;
    // The extents of the texts the style measured, kept for the lists of
    // items it measures again and again.
    TextExtentCache& textExtents() const;

protected:
    void timerEvent(QTimerEvent* event) override;
    // Sets the object name and the resource folder ":/Styles/<name>/".
    void setIdentity(const char* name);

private:
    mutable std::unique_ptr<QPalette> standardPalette_;
    mutable std::unique_ptr<ExtendedColorMap> extendedColors_;
    double scale_ = 1.0;
    std::unique_ptr<TextExtentCache> textExtents_;
    std::unique_ptr<ProgressAnimation> progress_;
};

}  // namespace Orvel::Style
