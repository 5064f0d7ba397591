#include "tests/orvellib/style/harness/StyleSweep.h"

#include "tests/orvellib/style/harness/DockItems.h"

#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/WidgetProperties.h"

#include <QStyle>
#include <QStyleOptionComplex>
#include <QWidget>

#include <cstdint>
#include <limits>

// A non-complex option is copied into a QStyleOptionComplex with every sub-control enabled, then
// drawn through the same path. Options below SO_Complex in Qt's type numbering are the simple
// kinds.
void drawComplex(const QStyle& style, QStyle::ComplexControl control, const QStyleOption* option,
                 QPainter* painter, const QWidget* widget)
{
    if (option && option->type < QStyleOption::SO_Complex) {
        QStyleOptionComplex complex;
        // Only the QStyleOption base part is copied: rectangle, state, palette, direction and the
        // like.
        complex.QStyleOption::operator=(*option);
        complex.subControls = QStyle::SC_All;
        drawComplex(style, control, &complex, painter, widget);
        return;
    }
    // A null option stays null. It is still drawn with, but the loop is skipped because there is
    // nothing to query.
    const auto* complex = static_cast<const QStyleOptionComplex*>(option);
    style.drawComplexControl(control, complex, painter, widget);
    if (!complex)
        return;
    // Every sub-control's rectangle and the hit test at its centre, on the
    // same inputs: none may crash or report.
    for (int bit = 0; bit < 16; ++bit) {
        // Qt's sub-control values are single bits reused across controls, so bits 0 to 15 reach
        // every sub-control of any control in this list. The hit-test result is discarded; only
        // the call matters.
        const auto sub = QStyle::SubControl(1u << bit);
        const QRect rect = style.subControlRect(control, complex, sub, widget);
        style.hitTestComplexControl(control, complex, rect.center(), widget);
    }
}

namespace {

// The control is captured by value, so each target keeps its own control after the factory's
// arguments are gone.
SweepTarget complex(const QString& name, QStyle::ComplexControl control, OptionFactory option)
{
    return {name, std::move(option),
            [control](const QStyle& style, const QStyleOption* option, QPainter* painter, const QWidget* widget) {
                drawComplex(style, control, option, painter, widget);
            }};
}

// The same target drawn for a widget carrying the properties (when the sweep
// passes a widget at all).
SweepTarget withProperties(const char* name, QStyle::ComplexControl control, OptionFactory option,
                           std::vector<const char*> properties)
{
    // When the caller passes a widget, a fresh widget carrying each property set to true is drawn
    // for instead. The caller's widget only decides whether one is used at all.
    return {QString::fromLatin1(name), std::move(option),
            [control, properties](const QStyle& style, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) {
                if (!widget) {
                    drawComplex(style, control, option, painter, nullptr);
                    return;
                }
                QWidget marked;
                for (const char* property : properties)
                    marked.setProperty(property, true);
                drawComplex(style, control, option, painter, &marked);
            }};
}

OptionFactory spinBoxOption(QAbstractSpinBox::ButtonSymbols symbols, QStyle::SubControl active,
                            Qt::LayoutDirection direction = Qt::LeftToRight)
{
    // Only stepping up is enabled, so the down button is drawn disabled while it may also be the
    // active sub-control.
    return makeOption<QStyleOptionSpinBox>([=](QStyleOptionSpinBox& o) {
        o.subControls = QStyle::SC_All;
        o.frame = true;
        o.buttonSymbols = symbols;
        o.stepEnabled = QAbstractSpinBox::StepUpEnabled;
        o.activeSubControls = active;
        o.direction = direction;
    });
}

OptionFactory comboBoxOption(bool editable, QStyle::SubControl active)
{
    return makeOption<QStyleOptionComboBox>([=](QStyleOptionComboBox& o) {
        o.subControls = QStyle::SC_All;
        o.editable = editable;
        o.currentText = QStringLiteral("Item");
        o.activeSubControls = active;
    });
}

OptionFactory sliderOption(Qt::Orientation orientation, QStyle::SubControl active)
{
    // Range 0 to 100 with position 30 and a tick every 10 on both sides, so grooves, handles and
    // ticks all have room.
    return makeOption<QStyleOptionSlider>([=](QStyleOptionSlider& o) {
        o.orientation = orientation;
        o.minimum = 0;
        o.maximum = 100;
        o.sliderPosition = o.sliderValue = 30;
        o.pageStep = 10;
        o.singleStep = 1;
        o.tickPosition = QSlider::TicksBothSides;
        o.tickInterval = 10;
        o.subControls = QStyle::SC_All;
        o.activeSubControls = active;
    });
}

// Scroll bars and sliders over the widest ranges: 2^31 (where Qt's
// position helper divides by zero), 2^31 − 1 and 2^32 − 1 (where Qt's length
// arithmetic wraps), each with page steps 0, 1 and INT_MAX; every other one
// vertical, upside down and at the maximum, the rest in the middle. The
// sliders have ticks without an interval, so the steps choose them.
std::vector<SweepTarget> wideRangeTargets()
{
    struct Range {
        const char* name;
        int minimum, maximum;
    };
    // Both 2^31 spans: INT_MAX − (−1) = 2^31, and 2^30 − (−2^30) = 2^31.
    const Range ranges[] = {
        {"2^31 from -1", -1, std::numeric_limits<int>::max()},
        {"2^31 around 0", -(1 << 30), 1 << 30},
        {"2^31 - 1", 0, std::numeric_limits<int>::max()},
        {"2^32 - 1", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
    };
    std::vector<SweepTarget> targets;
    // Flips after every page step, across ranges too. The 12 combinations give 24 targets, and the
    // pattern runs off, on, off for the first range and on, off, on for the second.
    bool turned = false;
    for (const Range& range : ranges) {
        for (const int pageStep : {0, 1, std::numeric_limits<int>::max()}) {
            // turned is captured by value, so each factory keeps the flag it had when it was made.
            const auto setUp = [range, pageStep, turned](QStyleOptionSlider& o) {
                o.minimum = range.minimum;
                o.maximum = range.maximum;
                // The span is computed in 64 bits because it can overflow int. For INT_MIN to
                // INT_MAX: (2^32 − 1) / 2 = 2147483647, and −2147483648 + 2147483647 = −1.
                const std::int64_t middle = range.minimum + (std::int64_t(range.maximum) - range.minimum) / 2;
                o.sliderPosition = o.sliderValue = turned ? range.maximum : int(middle);
                o.pageStep = pageStep;
                o.singleStep = 1;
                o.upsideDown = turned;
                o.orientation = turned ? Qt::Vertical : Qt::Horizontal;
                o.tickPosition = QSlider::TicksBothSides;
                // With interval 0 and ticks on both sides, the tick spacing has to come from the
                // single and page steps.
                o.tickInterval = 0;
                o.subControls = QStyle::SC_All;
            };
            const QString name =
                QStringLiteral(" range %1, page step %2").arg(QLatin1String(range.name)).arg(pageStep);
            targets.push_back(complex(QStringLiteral("CC_ScrollBar") + name, QStyle::CC_ScrollBar,
                                      makeOption<QStyleOptionSlider>(setUp)));
            targets.push_back(complex(QStringLiteral("CC_Slider") + name, QStyle::CC_Slider,
                                      makeOption<QStyleOptionSlider>(setUp)));
            // Each range and page step yields one scroll bar and one slider sharing the same
            // option setup.
            turned = !turned;
        }
    }
    return targets;
}

// The separators' option with items of its own in all four lists, the last
// list one row short.
struct SeparatorsWithItems : Orvel::Style::StyleOptionDockAreaSeparators {
    // Held by shared pointer, so copies of this option share one DockItems and the items the lists
    // point to stay alive as long as any copy does.
    std::shared_ptr<DockItems> items = std::make_shared<DockItems>();

    SeparatorsWithItems()
    {
        const QMargins all(1, 1, 1, 1);
        // The first list pairs an item that has a widget with one made without a widget.
        first << items->add(QRect(0, 0, 10, 20), all) << items->addWithoutWidget();
        second << items->add(QRect(30, 0, 10, 20), all) << items->add(QRect(30, 20, 10, 20), all, false);
        // The third list holds a null entry; the fourth, next line, holds a single item with empty
        // margins.
        third << items->add(QRect(0, 0, 40, 5), all) << nullptr;
        fourth << items->add(QRect(0, 35, 40, 5), QMargins());
    }
};

std::vector<SweepTarget> ownComplexTargets()
{
    namespace OS = Orvel::Style;
    return {
        complex("CC_IconButton", OS::CC_IconButton, makeOption<OS::StyleOptionIconButton>([](auto& o) {
                    QPixmap pixmap(8, 8);
                    pixmap.fill(Qt::red);
                    o.icon = QIcon(pixmap);
                    o.checked = true;
                    o.down = true;
                })),
        complex("CC_DockAreaSeparators", OS::CC_DockAreaSeparators, makeOption<SeparatorsWithItems>()),
        complex("CC_DockAreaFrame left", OS::CC_DockAreaFrame,
                makeOption<OS::StyleOptionDockAreaFrame>([](auto& o) {
                    // The left area also gets a title rectangle; the top-area target below leaves
                    // it empty.
                    o.area = Qt::LeftDockWidgetArea;
                    o.margins = QMargins(1, 1, 1, 1);
                    o.titleRect = QRect(0, 0, 30, 10);
                })),
        complex("CC_DockAreaFrame top", OS::CC_DockAreaFrame,
                makeOption<OS::StyleOptionDockAreaFrame>([](auto& o) {
                    o.area = Qt::TopDockWidgetArea;
                    o.margins = QMargins(1, 1, 1, 1);
                })),
        complex("CC_FloatingDockFrame", OS::CC_FloatingDockFrame, makeOption<OS::StyleOptionFloatingDockFrame>()),
        complex("CC_DockTitleBar", OS::CC_DockTitleBar, makeOption<OS::StyleOptionDockTitleBar>([](auto& o) {
                    o.titleHeight = 20;
                    o.titled = 1;
                    o.rounded = true;
                    o.bottomLine = true;
                    // Custom colour is on here, with a background colour set; the floating variant
                    // below has neither.
                    o.customColor = true;
                    o.title = QStringLiteral("Dock");
                    o.backgroundColor = Qt::darkCyan;
                })),
        complex("CC_DockTitleBar floating", OS::CC_DockTitleBar,
                makeOption<OS::StyleOptionDockTitleBar>([](auto& o) {
                    o.titleHeight = 20;
                    o.titled = 1;
                    o.rounded = true;
                    o.floating = true;
                    o.title = QStringLiteral("Dock");
                })),
        complex("CC_ColorSelector", OS::CC_ColorSelector, makeOption<OS::StyleOptionColorSelector>([](auto& o) {
                    o.foreground = Qt::red;
                    o.background = Qt::blue;
                })),
        complex("CC_SmallColorSelector", OS::CC_SmallColorSelector,
                makeOption<OS::StyleOptionColorSelector>([](auto& o) {
                    o.foreground = Qt::red;
                    o.background = Qt::blue;
                })),
        complex("CC_ColorComponentSlider", OS::CC_ColorComponentSlider,
                makeOption<OS::StyleOptionColorComponentSlider>([](auto& o) {
                    // Marker at 12 and inset 4, with a solid green bar brush.
                    o.markerPosition = 12;
                    o.inset = 4;
                    o.barBrush = QBrush(Qt::green);
                })),
        complex("CC_RangeSlider", OS::CC_RangeSlider, makeOption<OS::StyleOptionRangeSlider>([](auto& o) {
                    o.rangeStart = 8;
                    o.rangeEnd = 30;
                    o.firstHandleOffset = 3;
                    o.secondHandleOffset = 3;
                    o.handleWidth = 6;
                    o.grooveInset = 2;
                    // Hover and press flags are mixed across the middle and both handles, and the
                    // track brush is transparent.
                    o.middleHovered = o.middlePressed = true;
                    o.firstHovered = o.secondPressed = true;
                    o.trackBrush = QBrush(Qt::transparent);
                    o.middleBrush = QBrush(Qt::yellow);
                })),
    };
}

}  // namespace

std::vector<SweepTarget> complexTargets()
{
    using S = QStyle;
    std::vector<SweepTarget> targets = {
        complex("CC_ScrollBar horizontal", S::CC_ScrollBar, sliderOption(Qt::Horizontal, S::SC_ScrollBarSlider)),
        complex("CC_ScrollBar vertical", S::CC_ScrollBar, sliderOption(Qt::Vertical, S::SC_ScrollBarAddLine)),
        complex("CC_ScrollBar hostile range", S::CC_ScrollBar, makeOption<QStyleOptionSlider>([](auto& o) {
                    // A full int range with a negative page step, and sliderValue left at its
                    // default.
                    o.minimum = std::numeric_limits<int>::min();
                    o.maximum = std::numeric_limits<int>::max();
                    o.sliderPosition = 0;
                    o.pageStep = -5;
                    o.subControls = S::SC_All;
                })),
        // Qt's own rectangle arithmetic divides by the range plus the page
        // step, which wraps to 0 for these two.
        complex("CC_ScrollBar whole int range", S::CC_ScrollBar, makeOption<QStyleOptionSlider>([](auto& o) {
                    o.minimum = std::numeric_limits<int>::min();
                    o.maximum = std::numeric_limits<int>::max();
                    o.sliderPosition = o.sliderValue = 0;
                    o.pageStep = 1;
                    o.subControls = S::SC_All;
                })),
        complex("CC_ScrollBar maximum below minimum", S::CC_ScrollBar, makeOption<QStyleOptionSlider>([](auto& o) {
                    // Minimum above maximum, with the position 5 lying between them.
                    o.minimum = 10;
                    o.maximum = 0;
                    o.sliderPosition = o.sliderValue = 5;
                    o.pageStep = 10;
                    o.orientation = Qt::Vertical;
                    o.subControls = S::SC_All;
                })),
        complex("CC_Slider", S::CC_Slider, sliderOption(Qt::Horizontal, S::SC_SliderHandle)),
        complex("CC_Slider vertical", S::CC_Slider, sliderOption(Qt::Vertical, S::SC_SliderGroove)),
        complex("CC_Slider hostile range", S::CC_Slider, makeOption<QStyleOptionSlider>([](auto& o) {
                    o.minimum = std::numeric_limits<int>::min();
                    o.maximum = std::numeric_limits<int>::max();
                    // The handle sits at INT_MAX, with ticks on both sides and the tick interval
                    // left at its default.
                    o.sliderPosition = std::numeric_limits<int>::max();
                    o.singleStep = 1;
                    o.pageStep = -5;
                    o.tickPosition = QSlider::TicksBothSides;
                    o.subControls = S::SC_All;
                })),
        complex("CC_Slider empty range", S::CC_Slider, makeOption<QStyleOptionSlider>([](auto& o) {
                    // Minimum, maximum and position all equal, so the span is zero while ticks are
                    // asked for every 1.
                    o.minimum = o.maximum = o.sliderPosition = 7;
                    o.tickPosition = QSlider::TicksAbove;
                    o.tickInterval = 1;
                    o.subControls = S::SC_All;
                })),
        complex("CC_Slider gradient groove", S::CC_Slider,
                makeOption<Orvel::Style::StyleOptionSlider>([](auto& o) {
                    // The library's slider option carries a groove brush, here a red-to-blue
                    // gradient over 40 pixels.
                    QLinearGradient gradient(0, 0, 40, 0);
                    gradient.setColorAt(0, Qt::red);
                    gradient.setColorAt(1, Qt::blue);
                    o.grooveBrush = gradient;
                    o.maximum = 100;
                    o.sliderPosition = 60;
                    o.subControls = S::SC_All;
                })),
        complex("CC_Slider groove without pattern", S::CC_Slider,
                makeOption<Orvel::Style::StyleOptionSlider>([](auto& o) {
                    // A default QBrush has no pattern.
                    o.grooveBrush = QBrush();
                    o.orientation = Qt::Vertical;
                    o.maximum = 100;
                    o.subControls = S::SC_All;
                })),
        complex("CC_GroupBox", S::CC_GroupBox, makeOption<QStyleOptionGroupBox>([](auto& o) {
                    // The ampersand marks a mnemonic; State_On draws the group box as checked.
                    o.text = QStringLiteral("&Title");
                    o.subControls = S::SC_All;
                    o.textAlignment = Qt::AlignLeft;
                    o.state |= S::State_On;
                    o.lineWidth = 1;
                })),
        complex("CC_GroupBox flat untitled", S::CC_GroupBox, makeOption<QStyleOptionGroupBox>([](auto& o) {
                    // Flat, with neither the label nor the check-box sub-controls enabled.
                    o.subControls = S::SC_GroupBoxFrame | S::SC_GroupBoxContents;
                    o.features = QStyleOptionFrame::Flat;
                })),
        complex("CC_SpinBox", S::CC_SpinBox, spinBoxOption(QAbstractSpinBox::UpDownArrows, S::SC_SpinBoxUp)),
        complex("CC_SpinBox right to left", S::CC_SpinBox,
                spinBoxOption(QAbstractSpinBox::UpDownArrows, S::SC_SpinBoxDown, Qt::RightToLeft)),
        complex("CC_SpinBox no buttons", S::CC_SpinBox, spinBoxOption(QAbstractSpinBox::NoButtons, S::SC_None)),
        withProperties("CC_SpinBox down arrow", S::CC_SpinBox,
                       spinBoxOption(QAbstractSpinBox::UpDownArrows, S::SC_SpinBoxDown, Qt::RightToLeft),
                       {Orvel::Style::WidgetProperty::spinBoxDownArrow}),
        withProperties("CC_SpinBox square", S::CC_SpinBox,
                       spinBoxOption(QAbstractSpinBox::UpDownArrows, S::SC_None),
                       {Orvel::Style::WidgetProperty::boxBorder, Orvel::Style::WidgetProperty::spinBoxDownArrow}),
        complex("CC_ComboBox", S::CC_ComboBox, comboBoxOption(true, S::SC_ComboBoxArrow)),
        complex("CC_ComboBox not editable", S::CC_ComboBox, comboBoxOption(false, S::SC_ComboBoxArrow)),
        complex("CC_ToolButton", S::CC_ToolButton, makeOption<QStyleOptionToolButton>([](auto& o) {
                    o.subControls = S::SC_All;
                    o.text = QStringLiteral("Tool");
                    // MenuButtonPopup gives the tool button a separate menu arrow sub-control.
                    o.features = QStyleOptionToolButton::MenuButtonPopup;
                })),
        complex("CC_TitleBar", S::CC_TitleBar, makeOption<QStyleOptionTitleBar>([](auto& o) {
                    o.subControls = S::SC_All;
                    o.text = QStringLiteral("Window");
                })),
        // Passed on to Qt's common style by every level.
        complex("CC_Dial", S::CC_Dial, sliderOption(Qt::Horizontal, S::SC_DialHandle)),
        complex("CC_MdiControls", S::CC_MdiControls, makeOption<QStyleOptionComplex>([](auto& o) {
                    o.subControls = S::SC_All;
                    // Only the close button is marked active among all the MDI sub-controls.
                    o.activeSubControls = S::SC_MdiCloseButton;
                })),
    };
    // The generated targets follow the fixed list, with the library's own controls and the
    // tool-button targets after them.
    for (SweepTarget& wide : wideRangeTargets())
        targets.push_back(std::move(wide));
    for (SweepTarget& own : ownComplexTargets())
        targets.push_back(std::move(own));
    for (SweepTarget& target : toolButtonTargets())
        targets.push_back(std::move(target));
    return targets;
}
