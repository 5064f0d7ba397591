/*
 * Builds the list of control-element cases a style sweep draws, each a named SweepTarget whose
 * draw callback forwards to QStyle::drawControl for one element. Each helper fills small case
 * tables, turns every case into an option factory through makeOption and a setup lambda, and
 * appends targets built from it. Several targets often share one factory, so one configured option
 * feeds, for example, the tab, tab shape and tab label elements. controlTargets runs the helpers
 * in a fixed order into one vector. The last group also feeds the library's own elements several
 * option types, including plain Qt ones.
 */
#include "StyleSweep.h"

#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QFrame>
#include <QPixmap>
#include <QStyleOption>
#include <QTabBar>

#include <climits>

namespace {

namespace OS = Orvel::Style;
using S = QStyle;

// Captures the element by value, so the draw callback needs nothing outside the target; the name
// and the factory are moved into the returned braced SweepTarget.
SweepTarget control(QString name, QStyle::ControlElement element, OptionFactory makeOption)
{
    return {std::move(name), std::move(makeOption),
            [element](const QStyle& style, const QStyleOption* option, QPainter* painter, const QWidget* widget) {
                style.drawControl(element, option, painter, widget);
            }};
}

// A solid 16x16 icon in a single colour; 16 matches the iconSize given wherever an option sets
// one.
QIcon sweepIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
}

void addTabTargets(std::vector<SweepTarget>& targets)
{
    // One row per tab case; shape, position and selection are the only values that vary.
    struct TabCase {
        const char* name;
        QTabBar::Shape shape;
        QStyleOptionTab::TabPosition position;
        bool selected;
    };
    // Five cases cover all four sides, both rounded and triangular shapes, and the first, only,
    // middle and end positions. Each case yields three targets, so 15 in all.
    const TabCase cases[] = {
        {"rounded north selected first", QTabBar::RoundedNorth, QStyleOptionTab::Beginning, true},
        {"triangular north selected only", QTabBar::TriangularNorth, QStyleOptionTab::OnlyOneTab, true},
        {"triangular south middle", QTabBar::TriangularSouth, QStyleOptionTab::Middle, false},
        {"rounded west end selected", QTabBar::RoundedWest, QStyleOptionTab::End, true},
        {"triangular east middle", QTabBar::TriangularEast, QStyleOptionTab::Middle, false},
    };
    for (const TabCase& tab : cases) {
        auto option = makeOption<QStyleOptionTab>([tab](QStyleOptionTab& o) {
            o.shape = tab.shape;
            o.position = tab.position;
            // The ampersand makes the label a mnemonic text, so label drawing deals with the
            // marker too.
            o.text = QStringLiteral("&Tab text");
            o.icon = sweepIcon();
            o.iconSize = QSize(16, 16);
            // Non-empty side-button sizes mean the label area has to leave room for buttons on
            // both sides.
            o.leftButtonSize = QSize(8, 8);
            o.rightButtonSize = QSize(8, 8);
            if (tab.selected)
                o.state |= QStyle::State_Selected;
        });
        // The suffix begins with a space, so a name reads "CE_TabBarTab rounded north selected
        // first".
        const QString suffix = QLatin1Char(' ') + QLatin1String(tab.name);
        targets.push_back(control(QStringLiteral("CE_TabBarTab") + suffix, S::CE_TabBarTab, option));
        targets.push_back(control(QStringLiteral("CE_TabBarTabShape") + suffix, S::CE_TabBarTabShape, option));
        targets.push_back(control(QStringLiteral("CE_TabBarTabLabel") + suffix, S::CE_TabBarTabLabel, option));
    }
}

void addProgressTargets(std::vector<SweepTarget>& targets)
{
    struct ProgressCase {
        const char* name;
        int minimum;
        int maximum;
        int progress;
        Qt::Orientation orientation;
        bool inverted;
    };
    // Edge ranges: "busy" and "empty range" have equal minimum and maximum, "widest range" spans
    // INT_MIN to INT_MAX, so maximum minus minimum does not fit in an int, and "outside the range"
    // puts progress 1000 past a maximum of 10. Six cases times three elements give 18 targets.
    const ProgressCase cases[] = {
        {"half", 0, 100, 50, Qt::Horizontal, false},
        {"busy", 0, 0, 0, Qt::Horizontal, false},
        {"vertical inverted", 0, 100, 30, Qt::Vertical, true},
        {"empty range", 7, 7, 7, Qt::Horizontal, false},
        {"widest range", INT_MIN, INT_MAX, INT_MAX, Qt::Horizontal, false},
        {"outside the range", 0, 10, 1000, Qt::Vertical, false},
    };
    for (const ProgressCase& bar : cases) {
        auto option = makeOption<QStyleOptionProgressBar>([bar](QStyleOptionProgressBar& o) {
            o.minimum = bar.minimum;
            o.maximum = bar.maximum;
            o.progress = bar.progress;
            o.orientation = bar.orientation;
            o.invertedAppearance = bar.inverted;
            // The text stays "50%" whatever the progress, so only the bar geometry changes between
            // cases.
            o.text = QStringLiteral("50%");
            o.textVisible = true;
            // The state flag is set to match the orientation field, so code reading either one
            // sees the same direction.
            if (bar.orientation == Qt::Horizontal)
                o.state |= QStyle::State_Horizontal;
        });
        const QString suffix = QLatin1Char(' ') + QLatin1String(bar.name);
        targets.push_back(
            control(QStringLiteral("CE_ProgressBarGroove") + suffix, S::CE_ProgressBarGroove, option));
        targets.push_back(
            control(QStringLiteral("CE_ProgressBarContents") + suffix, S::CE_ProgressBarContents, option));
        targets.push_back(control(QStringLiteral("CE_ProgressBarLabel") + suffix, S::CE_ProgressBarLabel, option));
    }
}

void addMenuTargets(std::vector<SweepTarget>& targets)
{
    using M = QStyleOptionMenuItem;
    struct MenuCase {
        const char* name;
        M::MenuItemType type;
        M::CheckType check;
        bool icon;
        const char* text;
    };
    // Seven items, one target each. The tab in "&Open\tCtrl+O" splits the label from the shortcut
    // text. The two separators differ only in having a title or an empty text.
    const MenuCase cases[] = {
        {"shortcut", M::Normal, M::NotCheckable, false, "&Open\tCtrl+O"},
        {"checked", M::Normal, M::NonExclusive, false, "Check"},
        {"checked icon", M::Normal, M::Exclusive, true, "Icon"},
        {"titled separator", M::Separator, M::NotCheckable, false, "Title"},
        {"separator", M::Separator, M::NotCheckable, false, ""},
        {"sub-menu default", M::SubMenu, M::NotCheckable, true, "More"},
        {"default", M::DefaultItem, M::NotCheckable, false, "Default"},
    };
    for (const MenuCase& item : cases) {
        auto option = makeOption<M>([item](M& o) {
            o.menuItemType = item.type;
            o.checkType = item.check;
            // Every checkable case is drawn checked, so the check mark appears; only NotCheckable
            // items stay unchecked.
            o.checked = item.check != M::NotCheckable;
            if (item.icon)
                o.icon = sweepIcon();
            o.text = QString::fromLatin1(item.text);
            // Fixed icon and tab widths give every item the same columns for icon and shortcut.
            o.maxIconWidth = 20;
            o.tabWidth = 30;
            // Every menu item is drawn selected, which is the highlighted state.
            o.state |= QStyle::State_Selected;
        });
        targets.push_back(
            control(QStringLiteral("CE_MenuItem ") + QLatin1String(item.name), S::CE_MenuItem, option));
    }
    // The menu bar item sets only text and selection; every other field keeps what makeOption
    // gives it.
    auto barItem = makeOption<M>([](M& o) {
        o.text = QStringLiteral("&File");
        o.state |= QStyle::State_Selected;
    });
    targets.push_back(control(QStringLiteral("CE_MenuBarItem"), S::CE_MenuBarItem, barItem));
    // The empty menu bar area gets a plain QStyleOption with no setup lambda.
    targets.push_back(
        control(QStringLiteral("CE_MenuBarEmptyArea"), S::CE_MenuBarEmptyArea, makeOption<QStyleOption>()));
}

void addScrollBarTargets(std::vector<SweepTarget>& targets)
{
    // elements and names are parallel arrays that must keep the same order; the loop below indexes
    // both from 0 to 4, so adding an element means extending both and the bound of 5.
    const S::ControlElement elements[] = {S::CE_ScrollBarAddLine, S::CE_ScrollBarSubLine, S::CE_ScrollBarAddPage,
                                          S::CE_ScrollBarSubPage, S::CE_ScrollBarSlider};
    const char* names[] = {"CE_ScrollBarAddLine", "CE_ScrollBarSubLine", "CE_ScrollBarAddPage",
                           "CE_ScrollBarSubPage", "CE_ScrollBarSlider"};
    // Two orientations times two directions give four options; each feeds all five elements, so 20
    // targets.
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            auto option = makeOption<QStyleOptionSlider>([orientation, direction](QStyleOptionSlider& o) {
                o.orientation = orientation;
                o.direction = direction;
                o.minimum = 0;
                o.maximum = 100;
                o.sliderPosition = 40;
                o.state |= QStyle::State_MouseOver;
            });
            // For a horizontal left-to-right bar the suffix is " horizontal ltr", giving
            // "CE_ScrollBarSlider horizontal ltr".
            const QString suffix = QStringLiteral(" %1 %2").arg(orientation == Qt::Horizontal ? "horizontal"
                                                                                              : "vertical",
                                                                direction == Qt::LeftToRight ? "ltr" : "rtl");
            for (int i = 0; i < 5; ++i)
                targets.push_back(control(QLatin1String(names[i]) + suffix, elements[i], option));
        }
    }
}

void addHeaderAndComboTargets(std::vector<SweepTarget>& targets)
{
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        // Each header is drawn sunken in the middle position, once per orientation, for both the
        // section and the label element.
        auto option = makeOption<QStyleOptionHeader>([orientation](QStyleOptionHeader& o) {
            o.orientation = orientation;
            o.position = QStyleOptionHeader::Middle;
            o.text = QStringLiteral("Name");
            o.state |= QStyle::State_Sunken;
        });
        const QString suffix = orientation == Qt::Horizontal ? QStringLiteral(" horizontal")
                                                             : QStringLiteral(" vertical");
        targets.push_back(control(QStringLiteral("CE_HeaderSection") + suffix, S::CE_HeaderSection, option));
        targets.push_back(control(QStringLiteral("CE_HeaderLabel") + suffix, S::CE_HeaderLabel, option));
    }
    // The same long current text and icon are drawn once read-only and once editable.
    for (const bool editable : {false, true}) {
        auto option = makeOption<QStyleOptionComboBox>([editable](QStyleOptionComboBox& o) {
            o.editable = editable;
            o.currentText = QStringLiteral("A long current text");
            o.currentIcon = sweepIcon();
            o.iconSize = QSize(16, 16);
            o.state |= QStyle::State_MouseOver;
        });
        targets.push_back(
            control(editable ? QStringLiteral("CE_ComboBoxLabel editable") : QStringLiteral("CE_ComboBoxLabel"),
                    S::CE_ComboBoxLabel, option));
    }
}

void addToolBarTargets(std::vector<SweepTarget>& targets)
{
    // Four areas times two positions give eight toolbar targets.
    const Qt::ToolBarArea areas[] = {Qt::TopToolBarArea, Qt::BottomToolBarArea, Qt::LeftToolBarArea,
                                     Qt::RightToolBarArea};
    for (const Qt::ToolBarArea area : areas) {
        for (const auto position : {QStyleOptionToolBar::Beginning, QStyleOptionToolBar::End}) {
            auto option = makeOption<QStyleOptionToolBar>([area, position](QStyleOptionToolBar& o) {
                o.toolBarArea = area;
                o.positionWithinLine = position;
                o.lineWidth = 1;
            });
            // The name uses the enums' integer values, so the top area at the beginning reads
            // "CE_ToolBar area 4 position 0".
            targets.push_back(
                control(QStringLiteral("CE_ToolBar area %1 position %2").arg(int(area)).arg(int(position)),
                        S::CE_ToolBar, option));
        }
    }
    targets.push_back(control(QStringLiteral("CE_SizeGrip"), S::CE_SizeGrip, makeOption<QStyleOption>()));
    // Both splitter handles are hovered; only the side-by-side one also gets State_Horizontal.
    for (const bool sideBySide : {false, true}) {
        targets.push_back(
            control(sideBySide ? QStringLiteral("CE_Splitter side by side") : QStringLiteral("CE_Splitter"),
                    S::CE_Splitter, makeOption<QStyleOption>([sideBySide](QStyleOption& o) {
                        o.state |= QStyle::State_MouseOver;
                        if (sideBySide)
                            o.state |= QStyle::State_Horizontal;
                    })));
    }
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // The name shows the direction as an integer: 0 for left to right, 1 for right to left.
        targets.push_back(control(QStringLiteral("CE_ToolBoxTabShape %1").arg(int(direction)),
                                  S::CE_ToolBoxTabShape,
                                  makeOption<QStyleOptionToolBox>([direction](QStyleOptionToolBox& o) {
                                      o.direction = direction;
                                      o.text = QStringLiteral("Page");
                                  })));
    }
}

void addFrameAndViewTargets(std::vector<SweepTarget>& targets)
{
    // Seven frame shapes, each drawn plain and sunken, give 14 frame targets.
    const QFrame::Shape shapes[] = {QFrame::Box,   QFrame::Panel, QFrame::WinPanel, QFrame::StyledPanel,
                                    QFrame::HLine, QFrame::VLine, QFrame::NoFrame};
    for (const QFrame::Shape shape : shapes) {
        for (const bool sunken : {false, true}) {
            targets.push_back(control(
                QStringLiteral("CE_ShapedFrame shape %1 %2").arg(int(shape)).arg(sunken ? "sunken" : "plain"),
                S::CE_ShapedFrame, makeOption<QStyleOptionFrame>([shape, sunken](QStyleOptionFrame& o) {
                    o.frameShape = shape;
                    // With line and mid-line widths of 1, shapes that draw a middle line have one
                    // to draw.
                    o.lineWidth = 1;
                    o.midLineWidth = 1;
                    if (sunken)
                        o.state |= QStyle::State_Sunken;
                })));
        }
    }
    targets.push_back(control(QStringLiteral("CE_ItemViewItem"), S::CE_ItemViewItem,
                              makeOption<QStyleOptionViewItem>([](QStyleOptionViewItem& o) {
                                  o.icon = sweepIcon();
                                  o.decorationSize = QSize(16, 16);
                                  o.text = QStringLiteral("Item");
                                  // Both the display and decoration features are set, so the item
                                  // draws its text and its icon.
                                  o.features = QStyleOptionViewItem::HasDisplay
                                      | QStyleOptionViewItem::HasDecoration;
                                  o.state |= QStyle::State_Selected;
                              })));
}

void addPushButtonTargets(std::vector<SweepTarget>& targets)
{
    for (const bool withIcon : {false, true}) {
        // Every button is flat, hovered and has a menu; only the icon differs, giving four
        // targets.
        auto option = makeOption<QStyleOptionButton>([withIcon](QStyleOptionButton& o) {
            o.text = QStringLiteral("&Push me");
            o.features = QStyleOptionButton::Flat | QStyleOptionButton::HasMenu;
            if (withIcon) {
                o.icon = sweepIcon();
                o.iconSize = QSize(16, 16);
            }
            o.state |= QStyle::State_MouseOver;
        });
        // The no-icon variant has an empty suffix, so its names are the bare element names.
        const QString suffix = withIcon ? QStringLiteral(" icon") : QString();
        targets.push_back(control(QStringLiteral("CE_PushButtonBevel") + suffix, S::CE_PushButtonBevel, option));
        targets.push_back(control(QStringLiteral("CE_PushButtonLabel") + suffix, S::CE_PushButtonLabel, option));
    }
}

void addOwnElementTargets(std::vector<SweepTarget>& targets)
{
    // CE_ToolBarPanel is drawn twice: once with the library's own option with a handle, once with
    // a Qt complex option.
    targets.push_back(control(QStringLiteral("CE_ToolBarPanel own option"), OS::CE_ToolBarPanel,
                              makeOption<OS::StyleOptionToolBarPanel>([](auto& o) { o.handle = true; })));
    targets.push_back(
        control(QStringLiteral("CE_ToolBarPanel complex option"), OS::CE_ToolBarPanel,
                makeOption<QStyleOptionComplex>([](auto& o) { o.activeSubControls = QStyle::SubControl(1); })));
    targets.push_back(
        control(QStringLiteral("CE_PopupPanel"), OS::CE_PopupPanel, makeOption<QStyleOptionFrame>()));
    // Each colour-button case has a focus frame and focus state; hasColor follows swatch, so the
    // swatch case also carries a colour.
    for (const bool swatch : {false, true}) {
        targets.push_back(control(QStringLiteral("CE_ColorButton swatch %1").arg(swatch), OS::CE_ColorButton,
                                  makeOption<OS::StyleOptionColorButton>([swatch](auto& o) {
                                      o.swatch = swatch;
                                      o.focusFrame = true;
                                      o.focusPen = QPen(Qt::blue, 1, Qt::DotLine);
                                      o.hasColor = swatch;
                                      o.color = Qt::red;
                                      o.state |= QStyle::State_HasFocus;
                                  })));
    }
    for (const bool selected : {false, true}) {
        targets.push_back(control(QStringLiteral("CE_HeaderTab selected %1").arg(selected), OS::CE_HeaderTab,
                                  makeOption<OS::StyleOptionColorButton>([selected](auto& o) {
                                      o.selected = selected;
                                      // dashed is always the opposite of selected, so each of the
                                      // two cases differs in both fields.
                                      o.dashed = !selected;
                                      o.text = QStringLiteral("Before");
                                  })));
    }
    // One default tool-button option is shared by two of the library's own elements, each drawing
    // from the same unset fields.
    const auto plainToolButton = makeOption<QStyleOptionToolButton>();
    targets.push_back(
        control(QStringLiteral("CE_ColorButton plain tool-button option"), OS::CE_ColorButton, plainToolButton));
    targets.push_back(
        control(QStringLiteral("CE_HeaderTab plain tool-button option"), OS::CE_HeaderTab, plainToolButton));
    struct SwatchCase {
        int border;
        int radius;
        bool raised;
        bool framed;
        bool enabled;
        int alpha;
    };
    // Swatch cases: no border or radius; a disabled raised framed swatch; a fully transparent
    // colour with alpha 0; and an oversized radius of 1000. Each case has a distinct border and
    // radius pair, which keeps the names unique, since they show only those two values.
    const SwatchCase swatches[] = {{0, 0, false, false, true, 255},
                                   {2, 0, true, true, false, 255},
                                   {1, 4, true, true, true, 0},
                                   {1, 1000, true, false, true, 255}};
    for (const SwatchCase& s : swatches) {
        targets.push_back(control(QStringLiteral("CE_ColorSwatch border %1 radius %2").arg(s.border).arg(s.radius),
                                  OS::CE_ColorSwatch, makeOption<OS::StyleOptionColorSwatch>([s](auto& o) {
                                      o.color = QColor(200, 40, 40, s.alpha);
                                      o.borderColor = Qt::black;
                                      o.borderWidth = s.border;
                                      o.cornerRadius = s.radius;
                                      o.raised = s.raised;
                                      o.framed = s.framed;
                                      o.enabled = s.enabled;
                                  })));
    }
    // The marker sets only inset and radius; its other fields keep their defaults.
    targets.push_back(control(QStringLiteral("CE_ColorMarker"), OS::CE_ColorMarker,
                              makeOption<OS::StyleOptionColorMarker>([](auto& o) {
                                  o.inset = 2;
                                  o.radius = 3;
                              })));
}

}  // namespace

// Each helper only appends, so the order of these calls sets the order of the returned targets.
std::vector<SweepTarget> controlTargets()
{
    std::vector<SweepTarget> targets;
    addPushButtonTargets(targets);
    addTabTargets(targets);
    addProgressTargets(targets);
    addMenuTargets(targets);
    addScrollBarTargets(targets);
    addHeaderAndComboTargets(targets);
    addToolBarTargets(targets);
    addFrameAndViewTargets(targets);
    addOwnElementTargets(targets);
    return targets;
}
