/*
 * Answers Qt's size-from-contents queries for three style levels, each adding its own rules on top
 * of the one below. Each level's function returns a size for the content types it handles and no
 * value for the rest. Each level's sizeFromContents then asks the next level down: the shadowed
 * level passes to the modern one, the modern to the classic one, and the classic to Qt's common
 * style. Most answers start from Qt's common size and then widen, narrow or replace one dimension
 * with scaled numbers from the metric tables.
 */
#include "orvellib/style/metrics/ContentSizes.h"

#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/OrvelStyle.h"

#include "orvellib/style/metrics/MetricValues.h"
#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>

namespace Orvel::Style {
namespace {

namespace C = Metrics::Classic;
namespace M = Metrics::Modern;
namespace D = Metrics::DarkShadow;

// Side margins and minimum size of a push button.
struct PushButtonRule {
    // Added, scaled, to the contents' width only when the widget is a push button with non-empty
    // text.
    int textExtra;
    int margin;
    // Replaces margin on a side the button's shape narrows, or on both sides when the caller asks.
    int narrowMargin;
    // Scaled floor for the whole width, margins included.
    int minWidth;
};

bool hasButtonText(const QWidget* widget)
{
    const auto* button = qobject_cast<const QPushButton*>(widget);
    return button && !button->text().isEmpty();
}

// Margins are kept as base numbers and scaled one by one; a PushLeft shape narrows the left side,
// a PushRight the right. At scale 1 with classic numbers, a 40-pixel text button becomes 40 + 10 +
// 10 + 10 = 70, above the 50 floor; with a PushLeft shape it is 40 + 10 + 1 + 10 = 61.
int pushButtonWidth(const DrawContext& c, const QSize& contents, const PushButtonRule& rule, bool narrowBoth)
{
    const QString shape = c.shape();
    int width = contents.width();
    if (hasButtonText(c.widget))
        width = Scaled::trunc(width + rule.textExtra * c.scale);
    const int left = narrowBoth || shape == QLatin1String(Shape::PushLeft) ? rule.narrowMargin : rule.margin;
    const int right = narrowBoth || shape == QLatin1String(Shape::PushRight) ? rule.narrowMargin : rule.margin;
    return std::max(Scaled::trunc(rule.minWidth, c.scale),
                    width + Scaled::trunc(left, c.scale) + Scaled::trunc(right, c.scale));
}

// Shapes whose tool buttons are sized to their icon rather than by Qt.
bool isIconSizedToolShape(const QString& shape)
{
    return shape == QLatin1String(Shape::None) || shape == QLatin1String(Shape::ToolType)
        || shape == QLatin1String(Shape::ToolButton) || shape == QLatin1String(Shape::AboutButton);
}

// Qt's common style draws the menu indicator of a button whose menu opens
// from the whole button in the button's lower right corner, a box of the
// indicator metric less this many pixels, and reserves no room for it. The
// metric grows with the scale, so the box would cover the end of the label.
constexpr int commonMenuIndicatorShrink = 6;

// Qt's size of a plain tool button, widened by the menu indicator's box when
// the menu opens from the whole button, so that the label keeps clear of it.
QSize plainToolButtonSize(const DrawContext& c, const QSize& qtSize)
{
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(c.option);
    // A split popup and a button without a menu keep Qt's size.
    if (!button || !button->features.testFlag(QStyleOptionToolButton::HasMenu)
        || button->features.testFlag(QStyleOptionToolButton::MenuButtonPopup))
        return qtSize;
    const int indicator = c.style->pixelMetric(QStyle::PM_MenuButtonIndicator, c.option, c.widget);
    // An indicator metric of 12 widens the button by 6, one of 24 by 18; a metric of 6 or less
    // adds nothing.
    return QSize(qtSize.width() + std::max(0, indicator - commonMenuIndicatorShrink), qtSize.height());
}

std::optional<QSize> toolButtonSize(const DrawContext& c, const QSize& qtSize)
{
    const auto* button = qobject_cast<const QAbstractButton*>(c.widget);
    // A widget that is not a button, or a shape Qt sizes, takes the plain path.
    if (!button || !isIconSizedToolShape(c.shape()))
        return plainToolButtonSize(c, qtSize);
    QSize size;
    // The result is the bare icon size, with no margins. A button with no icon but with a text
    // keeps Qt's size; one with neither is sized to its icon size property.
    if (button->icon().isNull()) {
        if (!button->text().isEmpty())
            return qtSize;
        size = button->iconSize();
    } else {
        // Asking for up to 512 by 512 gives the icon's largest available size within that bound; a
        // negative result falls back to the icon size property.
        size = button->icon().actualSize(QSize(512, 512), QIcon::Normal, QIcon::Off);
        if (size.width() < 0 || size.height() < 0)
            size = button->iconSize();
    }
    const auto* tool = qobject_cast<const QToolButton*>(button);
    // A split popup tool button adds the indicator's width beside the icon.
    if (tool && tool->popupMode() == QToolButton::MenuButtonPopup)
        size.rwidth() += c.style->pixelMetric(QStyle::PM_MenuButtonIndicator, c.option, c.widget);
    return size;
}

std::optional<QSize> progressBarSize(const DrawContext& c, const QSize& qtSize)
{
    const auto* bar = optionCast<QStyleOptionProgressBar>(c.option, 2);
    if (!bar)
        return qtSize;
    // The scaled thickness plus one, truncated: 19 at scale 1, 28 at scale 1.5. Qt's length is
    // kept.
    const int thickness = Scaled::trunc(C::ProgressBarThickness * c.scale + 1);
    return bar->orientation == Qt::Horizontal ? QSize(qtSize.width(), thickness)
                                              : QSize(thickness, qtSize.height());
}

std::optional<QSize> sliderSize(const DrawContext& c, const QSize& qtSize)
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(c.option);
    if (!slider)
        return qtSize;
    int thickness = c.style->pixelMetric(QStyle::PM_SliderThickness, c.option, c.widget);
    const int offset = c.style->pixelMetric(QStyle::PM_SliderTickmarkOffset, c.option, c.widget);
    // Each tick side adds the tickmark offset once, so ticks on both sides add it twice.
    if (slider->tickPosition & QSlider::TicksBelow)
        thickness += offset;
    if (slider->tickPosition & QSlider::TicksAbove)
        thickness += offset;
    return slider->orientation == Qt::Horizontal ? QSize(qtSize.width(), thickness)
                                                 : QSize(thickness, qtSize.height());
}

std::optional<QSize> classicScrollBarSize(const DrawContext& c, const QSize& qtSize)
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(c.option);
    if (!bar)
        return qtSize;
    const int extent = c.style->pixelMetric(QStyle::PM_ScrollBarExtent, c.option, c.widget);
    // Qt's size is ignored: the length is the slider minimum plus two extents, and the thickness
    // is one extent.
    const int length = c.style->pixelMetric(QStyle::PM_ScrollBarSliderMin, c.option, c.widget) + 2 * extent;
    return bar->orientation == Qt::Horizontal ? QSize(length, extent) : QSize(extent, length);
}

std::optional<QSize> modernScrollBarSize(const DrawContext& c, const QSize& qtSize)
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(c.option);
    if (!bar)
        return qtSize;
    const int extent = c.style->pixelMetric(QStyle::PM_ScrollBarExtent, c.option, c.widget);
    const int minimum = c.style->pixelMetric(QStyle::PM_ScrollBarSliderMin, c.option, c.widget);
    // Here the length is the slider minimum alone. The thickness loses one pixel for each border
    // the widget's properties leave out: the down border when horizontal, the left and right ones
    // when vertical.
    if (bar->orientation == Qt::Horizontal)
        return QSize(minimum, extent - (c.boolProperty(WidgetProperty::noDownBorder) ? 1 : 0));
    const int narrower = (c.boolProperty(WidgetProperty::noScrollLeftBorder) ? 1 : 0)
        + (c.boolProperty(WidgetProperty::noScrollRightBorder) ? 1 : 0);
    return QSize(extent - narrower, minimum);
}

QSize sizeGripSize(const DrawContext& c)
{
    QPixmap grip;
    if (!c.style->loadSkinPixmap("skin/statusbar-resizeico.png", grip))
        return QSize(0, 0);
    // A missing skin image gives an empty grip; otherwise the grip takes the image's width and its
    // height less the crop, never below zero.
    return QSize(grip.width(), std::max(0, grip.height() - C::SizeGripCrop));
}

// The label rectangle of a section is Qt's, narrowed by an inset on both
// sides; a section sized to its text makes room for that inset, so that a
// header sized to its contents (row numbers) shows its text whole.
QSize withHeaderLabelInset(const QSize& qtSize)
{
    return QSize(qtSize.width() + 2 * C::HeaderLabelInset, qtSize.height());
}

QSize headerSectionSize(const DrawContext& c, const QSize& contents)
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(c.option);
    if (!header)
        return commonContentsSize(QStyle::CT_HeaderSection, c, contents);
    // The icon is cleared on a copy so that Qt measures the text section alone. An option that is
    // not a header gets Qt's size without the inset.
    QStyleOptionHeader withoutIcon = *header;
    withoutIcon.icon = QIcon();
    return withHeaderLabelInset(
        c.style->QCommonStyle::sizeFromContents(QStyle::CT_HeaderSection, &withoutIcon, contents, c.widget));
}

int spinBoxMinimumWidth(const DrawContext& c)
{
    // The custom metric is multiplied by the scale and rounded away from zero.
    return Scaled::roundAway(c.style->pixelMetric(PM_SpinBoxMinimumWidth, c.option, c.widget) * c.scale);
}

}  // namespace

QSize commonContentsSize(QStyle::ContentsType type, const DrawContext& c, const QSize& contents)
{
    // The qualified call skips every override, so a level can build on Qt's size without asking
    // itself again.
    return c.style->QCommonStyle::sizeFromContents(type, c.option, contents, c.widget);
}

std::optional<QSize> classicContentsSize(QStyle::ContentsType type, const DrawContext& c, const QSize& contents)
{
    switch (type) {
    case QStyle::CT_PushButton: {
        const PushButtonRule rule {C::PushButtonTextExtra, C::PushButtonMargin, C::PushButtonNarrowMargin,
                                   C::PushButtonMinWidth};
        return QSize(pushButtonWidth(c, contents, rule, false),
                     Scaled::odd(Scaled::trunc(C::PushButtonHeight, c.scale)));
    }
    case QStyle::CT_ToolButton:
        return toolButtonSize(c, commonContentsSize(type, c, contents));
    case QStyle::CT_ComboBox:
        // Wider only where Qt's width would cut the text.
        return QSize(std::max(commonContentsSize(type, c, contents).width(),
                              comboBoxWidthForText(c, contents, ComboBoxTextPlace::Label::Classic)),
                     Scaled::odd(Scaled::trunc(C::ComboBoxHeight, c.scale)));
    case QStyle::CT_Splitter: {
        // A square of the splitter metric, never under 3 pixels.
        const int side = std::max(c.style->pixelMetric(QStyle::PM_SplitterWidth, c.option, c.widget),
                                  C::SplitterMinimum);
        return QSize(side, side);
    }
    case QStyle::CT_ProgressBar:
        return progressBarSize(c, commonContentsSize(type, c, contents));
    case QStyle::CT_MenuItem:
        return menuItemSize(c, contents, false);
    case QStyle::CT_MenuBarItem: {
        const QSize qtSize = commonContentsSize(type, c, contents);
        // An item Qt sizes as empty stays empty instead of growing by the extras.
        if (qtSize.width() < 1 || qtSize.height() < 1)
            return qtSize;
        return QSize(qtSize.width() + Scaled::trunc(C::MenuBarItemWidthExtra, c.scale),
                     qtSize.height() + Scaled::trunc(C::MenuBarItemHeightExtra, c.scale));
    }
    case QStyle::CT_Slider:
        return sliderSize(c, commonContentsSize(type, c, contents));
    case QStyle::CT_ScrollBar:
        return classicScrollBarSize(c, commonContentsSize(type, c, contents));
    case QStyle::CT_SpinBox:
        return classicSpinBoxSize(c, contents);
    case QStyle::CT_SizeGrip:
        return sizeGripSize(c);
    case QStyle::CT_HeaderSection:
        return headerSectionSize(c, contents);
    default:
        return std::nullopt;
    }
}

std::optional<QSize> modernContentsSize(QStyle::ContentsType type, const DrawContext& c, const QSize& contents)
{
    switch (type) {
    case QStyle::CT_PushButton: {
        // Classic margins and text extra, with the modern minimum width and height.
        const PushButtonRule rule {C::PushButtonTextExtra, C::PushButtonMargin, C::PushButtonNarrowMargin,
                                   M::PushButtonMinWidth};
        return QSize(pushButtonWidth(c, contents, rule, false),
                     Scaled::odd(Scaled::trunc(M::PushButtonHeight, c.scale)));
    }
    case QStyle::CT_ComboBox: {
        // Without a combo box option, the modern level passes the type on to the classic one.
        if (!qstyleoption_cast<const QStyleOptionComboBox*>(c.option))
            return std::nullopt;
        const int qtWidth = commonContentsSize(type, c, contents).width();
        // A fixed-width twin combo adds 20 scaled pixels to Qt's width before the text check.
        const int width = c.boolProperty(WidgetProperty::fixedWidthTwinCombo)
            ? Scaled::trunc(qtWidth + M::TwinComboExtra * c.scale)
            : qtWidth;
        // Wider only where Qt's width would cut the text: at scale 2 Qt's
        // room beside the text is all taken by the arrow area.
        return QSize(std::max(width, comboBoxWidthForText(c, contents, ComboBoxTextPlace::Label::Modern)),
                     Scaled::odd(Scaled::trunc(M::ComboBoxHeight, c.scale)));
    }
    case QStyle::CT_MenuItem:
        return menuItemSize(c, contents, true);
    case QStyle::CT_ScrollBar:
        return modernScrollBarSize(c, commonContentsSize(type, c, contents));
    case QStyle::CT_SpinBox: {
        if (!qstyleoption_cast<const QStyleOptionSpinBox*>(c.option))
            return std::nullopt;
        const int qtWidth = commonContentsSize(type, c, contents).width();
        return QSize(std::max(qtWidth, spinBoxMinimumWidth(c)),
                     Scaled::odd(Scaled::trunc(M::SpinBoxHeight, c.scale)));
    }
    case QStyle::CT_HeaderSection: {
        // Never lower than Qt's section for the text, whose label would
        // otherwise cut the text's descenders.
        const QSize qtSize = withHeaderLabelInset(commonContentsSize(type, c, contents));
        // Unlike at the classic level, the icon stays in Qt's measure here; the inset is added and
        // the height is raised to at least 16 scaled pixels.
        return QSize(qtSize.width(), std::max(qtSize.height(), Scaled::trunc(M::HeaderSectionHeight, c.scale)));
    }
    default:
        return std::nullopt;
    }
}

std::optional<QSize> darkShadowContentsSize(QStyle::ContentsType type, const DrawContext& c, const QSize& contents)
{
    switch (type) {
    case QStyle::CT_PushButton: {
        // With the noMargins property, the text extra drops to 2 and both sides take the narrow
        // margin.
        const bool noMargins = c.boolProperty(WidgetProperty::noMargins);
        const PushButtonRule rule {noMargins ? D::PushButtonTextExtraNoMargins : D::PushButtonTextExtra,
                                   D::PushButtonMargin, D::PushButtonNarrowMargin, D::PushButtonMinWidth};
        // This level makes its height even, where the others make theirs odd.
        return QSize(pushButtonWidth(c, contents, rule, noMargins),
                     Scaled::even(Scaled::trunc(D::PushButtonHeight, c.scale)));
    }
    case QStyle::CT_TabBarTab: {
        // Asks the classic level explicitly, skipping the modern one. Tabs are not among the
        // classic level's types, so this is Qt's common size, capped at 200 scaled pixels.
        QSize size = c.style->OrvelStyle::sizeFromContents(type, c.option, contents, c.widget);
        size.setWidth(std::min(size.width(), Scaled::trunc(D::TabMaxWidth, c.scale)));
        return size;
    }
    case QStyle::CT_SpinBox:
        // An option that is not a spin box option gets Qt's common size directly rather than the
        // modern level's answer; a spin box is as wide as the minimum alone, whatever its
        // contents.
        if (!qstyleoption_cast<const QStyleOptionSpinBox*>(c.option))
            return commonContentsSize(type, c, contents);
        return QSize(spinBoxMinimumWidth(c), Scaled::odd(Scaled::trunc(D::SpinBoxHeight, c.scale)));
    default:
        return std::nullopt;
    }
}

QSize OrvelStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                   const QWidget* widget) const
{
    if (const auto size = classicContentsSize(type, DrawContext(this, option, nullptr, widget), contents))
        return *size;
    return QCommonStyle::sizeFromContents(type, option, contents, widget);
}

QSize ModernStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                    const QWidget* widget) const
{
    if (const auto size = modernContentsSize(type, DrawContext(this, option, nullptr, widget), contents))
        return *size;
    return OrvelStyle::sizeFromContents(type, option, contents, widget);
}

QSize ModernDarkShadow::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                         const QWidget* widget) const
{
    if (const auto size = darkShadowContentsSize(type, DrawContext(this, option, nullptr, widget), contents))
        return *size;
    return ModernStyle::sizeFromContents(type, option, contents, widget);
}

}  // namespace Orvel::Style
