/*
 * Checks that a style's drawing leaves both the painter and the option as it found them.
 * runStyleSweep nests loops over scale, target, state, placement, option kind and widget, and
 * builds a SweepCase for each combination. optionFor turns the case into an option. drawCase then
 * draws on a painter put into an unusual state, compares PainterSnapshot values taken before and
 * after, and collects watched Qt warnings through a MessageCapture. One image and one pair of
 * widgets are reused for every case.
 */
#include "StyleSweep.h"

#include "tests/orvellib/style/harness/MessageCapture.h"

#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/WidgetProperties.h"

#include <QImage>
#include <QPushButton>
#include <QStyleOption>

namespace {

using Orvel::Style::OrvelStyle;

// The clip region is compared only when both painters clip, since of() leaves it empty without
// clipping. A change of the clipping flag alone is reported once, as "clipping".
QStringList snapshotDifferences(const PainterSnapshot& a, const PainterSnapshot& b)
{
    QStringList names;
    if (a.pen != b.pen)
        names << QStringLiteral("pen");
    if (a.brush != b.brush)
        names << QStringLiteral("brush");
    if (a.brushOrigin != b.brushOrigin)
        names << QStringLiteral("brush origin");
    if (a.font != b.font)
        names << QStringLiteral("font");
    if (a.clipping != b.clipping)
        names << QStringLiteral("clipping");
    else if (a.clipping && a.clipRegion != b.clipRegion)
        names << QStringLiteral("clip region");
    if (a.transform != b.transform)
        names << QStringLiteral("transform");
    if (a.opacity != b.opacity)
        names << QStringLiteral("opacity");
    if (a.composition != b.composition)
        names << QStringLiteral("composition mode");
    if (a.hints != b.hints)
        names << QStringLiteral("render hints");
    return names;
}

struct SweepState {
    const char* name;
    QStyle::State state;
};

// The disabled entry is the only one without State_Enabled; runStyleSweep uses that to disable the
// window. The pressed entry adds State_On, which optionFor's mask does not clear.
const SweepState sweepStates[] = {
    {"enabled", QStyle::State_Enabled},
    {"disabled", QStyle::State_None},
    {"hover", QStyle::State_Enabled | QStyle::State_MouseOver},
    {"pressed", QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_On},
    {"focus", QStyle::State_Enabled | QStyle::State_HasFocus},
};

// The rectangles and directions a target is drawn in: every rectangle left
// to right (empty, a point, tiny, inverted by a negative size, and one of a
// usable size), and the tiny and the usable one also right to left. Mirroring
// matters where there is room to lay something out; the degenerate sizes are
// sampled in one direction so that the sweep stays quick.
struct SweepPlacement {
    QRect rect;
    Qt::LayoutDirection direction;
};

// The inverted rectangle has width -12 and height -9, so its right() is 30 - 12 - 1 = 17 and its
// bottom() is 10, both before its left and top. The usable one ends at x 43, y 26, inside the
// 48×32 image.
const SweepPlacement sweepPlacements[] = {
    {QRect(0, 0, 0, 0), Qt::LeftToRight},   {QRect(2, 2, 1, 1), Qt::LeftToRight},
    {QRect(1, 1, 3, 3), Qt::LeftToRight},   {QRect(30, 20, -12, -9), Qt::LeftToRight},
    {QRect(4, 3, 40, 24), Qt::LeftToRight}, {QRect(1, 1, 3, 3), Qt::RightToLeft},
    {QRect(4, 3, 40, 24), Qt::RightToLeft},
};

// Each property a snapshot holds is set away from its default, so a drawing that resets a property
// to the default instead of restoring it is still caught. Antialiasing is the one hint that varies
// between calls, so both turning it on and turning it off show up.
void enterUnusualState(QPainter& painter, bool antialiased)
{
    painter.setPen(QPen(QColor(200, 30, 60), 3, Qt::DashLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(QBrush(QColor(20, 180, 90), Qt::Dense3Pattern));
    painter.setBrushOrigin(3, 5);
    QFont font = painter.font();
    font.setPointSize(13);
    font.setItalic(true);
    painter.setFont(font);
    painter.translate(2, 1);
    painter.setClipRect(QRect(1, 1, 38, 22));
    painter.setOpacity(0.9);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Other messages logged during a draw are captured but not reported.
bool isWatchedWarning(const QString& message)
{
    return message.startsWith(QLatin1String("QPainter::")) || message.contains(QLatin1String("QGradient"))
        || message.startsWith(QLatin1String("QImage::setColor"));
}

// The widgets a sweep draws for: a button in a window. For disabled runs the
// window is disabled and marked "FakeDisabled", so the button's drawing goes
// through the fake-disabled substitution.
struct SweepWidgets {
    QWidget window;
    // The button is parented to the window, which deletes it.
    QPushButton* button = new QPushButton(QStringLiteral("Sweep"), &window);

    void setDisabledRun(bool disabled)
    {
        window.setEnabled(!disabled);
        // An invalid QVariant removes the dynamic property, so enabled runs carry no marker at
        // all.
        window.setProperty(Orvel::Style::WidgetProperty::fakeDisabled, disabled ? QVariant(true) : QVariant());
    }
};

// One drawing of the sweep.
struct SweepCase {
    // The references point at the sweep's loop variables and tables; a case is only valid inside
    // the loop that built it.
    const SweepTarget& target;
    const SweepState& state;
    const SweepPlacement& placement;
    double scale;
    bool rightKind;
    bool withWidget;

    QString describe() const
    {
        // For example, "PE_Frame hover scale 2 own option widget 40x24 right to left", or "-12x-9"
        // for the inverted rectangle.
        return QStringLiteral("%1 %2 scale %3 %4 %5 %6x%7 %8")
            .arg(target.name, QLatin1String(state.name))
            .arg(scale)
            .arg(rightKind ? "own option" : "plain option", withWidget ? "widget" : "no widget")
            .arg(placement.rect.width())
            .arg(placement.rect.height())
            .arg(placement.direction == Qt::RightToLeft ? "right to left" : "left to right");
    }
};

// The option of a case: the target's own or a plain one, filled from the
// widget when there is one, with the case's rectangle, direction and state. A
// complex option keeps its active sub-control only when hovered or pressed,
// as Qt's widgets set it.
OptionPtr optionFor(const SweepCase& c, const QWidget* widget)
{
    // A plain QStyleOption stands in for the expected kind, so a style that casts an option
    // without checking its type would read past the object.
    OptionPtr option = c.rightKind ? c.target.makeOption() : ownOption(new QStyleOption);
    if (widget)
        option->initFrom(widget);
    option->rect = c.placement.rect;
    option->direction = c.placement.direction;
    // initFrom sets these flags from the widget; clearing them first keeps the case's state in
    // control. For example, a hover case on a disabled-run window still ends as Enabled |
    // MouseOver.
    const QStyle::State swept = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver
        | QStyle::State_Sunken;
    option->state = (option->state & ~swept) | c.state.state;
    if (!c.rightKind)
        return option;
    // initFrom overwrote the factory's state, so the factory's extra flags (such as State_Children
    // or State_AutoRaise) are added again from a second, freshly made option.
    option->state |= c.target.makeOption()->state;
    // Complex option types all have type values from SO_Complex up, which is what makes the cast
    // valid.
    if (option->type >= QStyleOption::SO_Complex
        && !(c.state.state & (QStyle::State_MouseOver | QStyle::State_Sunken)))
        static_cast<QStyleOptionComplex*>(option.get())->activeSubControls = QStyle::SC_None;
    return option;
}

// Draws one case on a painter whose state was saved once before the unusual
// state was entered, so that a drawing that restores more than it saved
// changes the state it leaves, and one that saves more than it restores
// leaves the painter ending with saved states: both are reported.
QStringList drawCase(const QStyle& style, const SweepCase& c, const QWidget* widget, QImage& image,
                     bool antialiased)
{
    QStringList faults;
    OptionPtr option = optionFor(c, widget);
    // Recorded before drawing, because the style gets a const pointer and only a cast could change
    // them.
    const QStyle::State stateBefore = option->state;
    const QPalette::ColorGroup groupBefore = option->palette.currentColorGroup();
    image.fill(Qt::white);
    // The capture outlives the painter block, so warnings that QPainter logs when it ends inside
    // the block are still collected.
    MessageCapture capture;
    {
        QPainter painter(&image);
        // This save is what a drawing with an extra restore would pop. The closing restore then
        // has nothing left to undo, and QPainter's own warning about that is caught as well.
        painter.save();
        enterUnusualState(painter, antialiased);
        const PainterSnapshot before = PainterSnapshot::of(painter);
        c.target.draw(style, option.get(), &painter, widget);
        const QStringList changed = before.differences(PainterSnapshot::of(painter));
        if (!changed.isEmpty())
            faults << c.describe() + QStringLiteral(": changed ") + changed.join(QStringLiteral(", "));
        painter.restore();
    }
    if (option->state != stateBefore || option->palette.currentColorGroup() != groupBefore)
        faults << c.describe() + QStringLiteral(": option changed");
    for (const QString& message : capture.messages()) {
        if (isWatchedWarning(message))
            faults << c.describe() + QStringLiteral(": ") + message;
    }
    return faults;
}

// Wraps one primitive element into a target whose draw passes everything straight to
// drawPrimitive.
SweepTarget primitive(const char* name, QStyle::PrimitiveElement element, OptionFactory makeOption)
{
    return {QString::fromLatin1(name), std::move(makeOption),
            [element](const QStyle& style, const QStyleOption* option, QPainter* painter, const QWidget* widget) {
                style.drawPrimitive(element, option, painter, widget);
            }};
}

SweepTarget plainPrimitive(const char* name, QStyle::PrimitiveElement element,
                           QStyle::State extra = QStyle::State_None)
{
    return primitive(name, element, makeOption<QStyleOption>([extra](QStyleOption& o) { o.state |= extra; }));
}

auto frameOption(QStyleOptionFrame::FrameFeatures features = QStyleOptionFrame::None)
{
    return makeOption<QStyleOptionFrame>([features](QStyleOptionFrame& o) {
        o.lineWidth = 1;
        o.midLineWidth = 0;
        o.features = features;
    });
}

}  // namespace

// The clip region is read only when clipping is on, so unclipped snapshots compare equal whatever
// region the painter would report.
PainterSnapshot PainterSnapshot::of(const QPainter& painter)
{
    PainterSnapshot s;
    s.pen = painter.pen();
    s.brush = painter.brush();
    s.brushOrigin = painter.brushOrigin();
    s.font = painter.font();
    s.clipping = painter.hasClipping();
    s.clipRegion = s.clipping ? painter.clipRegion() : QRegion();
    s.transform = painter.transform();
    s.opacity = painter.opacity();
    s.composition = painter.compositionMode();
    s.hints = painter.renderHints();
    return s;
}

QStringList PainterSnapshot::differences(const PainterSnapshot& other) const
{
    return snapshotDifferences(*this, other);
}

std::vector<SweepTarget> primitiveTargets()
{
    using S = QStyle;
    namespace OS = Orvel::Style;
    // One factory is shared by four targets; each call still makes a fresh option.
    auto toolButton = makeOption<QStyleOptionToolButton>();
    return {
        primitive("PE_Frame", S::PE_Frame, frameOption()),
        plainPrimitive("PE_FrameDefaultButton", S::PE_FrameDefaultButton),
        plainPrimitive("PE_FrameFocusRect", S::PE_FrameFocusRect),
        primitive("PE_FrameTabBarBase", S::PE_FrameTabBarBase,
                  makeOption<QStyleOptionTabBarBase>([](auto& o) { o.tabBarRect = QRect(0, 0, 30, 20); })),
        plainPrimitive("PE_PanelMenuBar", S::PE_PanelMenuBar),
        plainPrimitive("PE_FrameDockWidget", S::PE_FrameDockWidget),
        primitive("PE_FrameGroupBox", S::PE_FrameGroupBox, frameOption(QStyleOptionFrame::Flat)),
        primitive("PE_FrameLineEdit", S::PE_FrameLineEdit, frameOption()),
        plainPrimitive("PE_FrameMenu", S::PE_FrameMenu),
        plainPrimitive("PE_FrameStatusBarItem", S::PE_FrameStatusBarItem),
        primitive("PE_FrameTabWidget", S::PE_FrameTabWidget, makeOption<QStyleOptionTabWidgetFrame>([](auto& o) {
                      o.shape = QTabBar::TriangularNorth;
                      o.lineWidth = 1;
                  })),
        plainPrimitive("PE_FrameWindow", S::PE_FrameWindow, S::State_Active),
        primitive("PE_PanelButtonCommand", S::PE_PanelButtonCommand, makeOption<QStyleOptionButton>()),
        primitive("PE_PanelButtonTool", S::PE_PanelButtonTool, toolButton),
        primitive("PE_PanelLineEdit", S::PE_PanelLineEdit, frameOption()),
        plainPrimitive("PE_IndicatorArrowDown", S::PE_IndicatorArrowDown),
        plainPrimitive("PE_IndicatorArrowLeft", S::PE_IndicatorArrowLeft),
        plainPrimitive("PE_IndicatorArrowRight", S::PE_IndicatorArrowRight),
        plainPrimitive("PE_IndicatorArrowUp", S::PE_IndicatorArrowUp),
        plainPrimitive("PE_IndicatorBranch", S::PE_IndicatorBranch,
                       S::State_Children | S::State_Item | S::State_Sibling),
        primitive("PE_IndicatorButtonDropDown", S::PE_IndicatorButtonDropDown, toolButton),
        primitive("PE_IndicatorItemViewItemCheck", S::PE_IndicatorItemViewItemCheck,
                  makeOption<QStyleOptionViewItem>()),
        plainPrimitive("PE_IndicatorCheckBox", S::PE_IndicatorCheckBox, S::State_NoChange),
        primitive("PE_IndicatorHeaderArrow", S::PE_IndicatorHeaderArrow,
                  makeOption<QStyleOptionHeader>([](auto& o) { o.sortIndicator = QStyleOptionHeader::SortDown; })),
        primitive("PE_IndicatorMenuCheckMark", S::PE_IndicatorMenuCheckMark,
                  makeOption<QStyleOptionMenuItem>([](auto& o) {
                      o.checked = true;
                      o.checkType = QStyleOptionMenuItem::NonExclusive;
                  })),
        plainPrimitive("PE_IndicatorRadioButton", S::PE_IndicatorRadioButton),
        plainPrimitive("PE_IndicatorToolBarHandle", S::PE_IndicatorToolBarHandle, S::State_Horizontal),
        plainPrimitive("PE_IndicatorToolBarSeparator", S::PE_IndicatorToolBarSeparator, S::State_Horizontal),
        plainPrimitive("PE_IndicatorItemViewItemDrop", S::PE_IndicatorItemViewItemDrop),
        primitive("PE_PanelItemViewRow", S::PE_PanelItemViewRow,
                  makeOption<QStyleOptionViewItem>([](auto& o) { o.features = QStyleOptionViewItem::Alternate; })),
        plainPrimitive("PE_PanelStatusBar", S::PE_PanelStatusBar),
        primitive("PE_ViewItemBase", OS::PE_ViewItemBase, makeOption<QStyleOptionViewItem>()),
        primitive("PE_NewsItemPanel", OS::PE_NewsItemPanel, frameOption()),
        primitive("PE_ToolButtonOutline", OS::PE_ToolButtonOutline, toolButton),
        primitive("PE_ToolButtonHighlight", OS::PE_ToolButtonHighlight, toolButton),
        primitive("PE_PolygonArrow", OS::PE_PolygonArrow, makeOption<OS::StyleOptionPolygonButton>([](auto& o) {
                      o.polygon = QPolygon({QPoint(2, 2), QPoint(12, 2), QPoint(7, 8)});
                  })),
        plainPrimitive("PE_EmptyPanel", OS::PE_EmptyPanel),
    };
}

// For each target there are 2 scales × 5 states × 7 placements × 2 option kinds × 2 widget choices
// = 280 draws, and every fault of every draw is kept.
QStringList runStyleSweep(OrvelStyle& style, const std::vector<SweepTarget>& targets)
{
    QStringList faults;
    SweepWidgets widgets;
    // 48×32 leaves room for the largest placement plus the painter's translation, so every draw
    // lands on pixels.
    QImage image(48, 32, QImage::Format_ARGB32_Premultiplied);
    int run = 0;
    // The scale is set on the style itself before each pass; after the sweep it stays at 2.
    for (const double scale : {1.0, 2.0}) {
        style.setScale(scale);
        for (const SweepTarget& target : targets) {
            for (const SweepState& state : sweepStates) {
                // The disabled state is the only one without State_Enabled, so only that state
                // runs with the window disabled and marked.
                widgets.setDisabledRun(!state.state.testFlag(QStyle::State_Enabled));
                for (const SweepPlacement& placement : sweepPlacements) {
                    // The button inherits the window's direction, so a style that reads the
                    // widget's direction sees the same one as the option.
                    widgets.window.setLayoutDirection(placement.direction);
                    for (const bool rightKind : {true, false}) {
                        for (const bool withWidget : {true, false}) {
                            const SweepCase sweepCase {target, state, placement, scale, rightKind, withWidget};
                            // The run counter alternates antialiasing. With four cases per
                            // placement, even runs always fall on the with-widget cases, so those
                            // are drawn antialiased and the widget-less ones are not.
                            faults << drawCase(style, sweepCase, withWidget ? widgets.button : nullptr, image,
                                               run++ % 2 == 0);
                        }
                    }
                }
            }
        }
    }
    return faults;
}
