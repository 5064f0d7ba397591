/*
 * Draws a table of style elements against five states by calling the installed style directly,
 * without any widget for the element. stripElements builds the rows from three factories:
 * primitive, control and complex. Each returns a named painter that makes a fresh option, fills
 * its common part with prepare, applies the element's own set-up and asks the host's style to draw
 * it. StateStripTable keeps that list and sizes its cells by the OrvelStyle scale. It paints a
 * header of state names, then one row per element (two for tall ones), with a cell for each state;
 * stateStripSection lays the table across a section.
 */
#include "StateStrips.h"

#include "Sections.h"
#include "SheetSection.h"

#include "GalleryIcons.h"

#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOption>

namespace Pentimor::StyleGallery {

namespace {

// One table column: the header text and the state flags that every element in that column is drawn
// with.
struct StripState {
    const char* name;
    QStyle::State state;
};

// The order here is the column order. Disabled is the only entry without State_Enabled, which
// prepare turns into the Disabled colour group; hover, pressed and focus each add one flag to
// State_Enabled.
const StripState stripStates[] = {
    {"enabled", QStyle::State_Enabled},
    {"disabled", QStyle::State_None},
    {"hover", QStyle::State_Enabled | QStyle::State_MouseOver},
    {"pressed", QStyle::State_Enabled | QStyle::State_Sunken},
    {"focus", QStyle::State_Enabled | QStyle::State_HasFocus},
};

// The common part of every option: the host's palette (in the state's colour
// group), font, direction, the cell and the state.
void prepare(QStyleOption& option, const QWidget* host, const QRect& cell, QStyle::State state)
{
    option.initFrom(host);
    option.rect = cell;
    // initFrom takes the state from the host widget. Replacing it with the column's state keeps
    // only the host's Active bit, so each cell shows just the state it names.
    option.state = state | (option.state & QStyle::State_Active);
    // initFrom picks the colour group from the host, which is enabled. Choosing it from the
    // column's state instead makes the disabled column use disabled colours.
    option.palette.setCurrentColorGroup(state.testFlag(QStyle::State_Enabled) ? QPalette::Active
                                                                              : QPalette::Disabled);
}

// The sub-control a pressed or hovered complex control shows as active.
void activate(QStyleOptionComplex& option, QStyle::SubControl active)
{
    // All sub-controls are drawn. Only hovered or pressed cells mark one as active; the others
    // keep the option's default, so no part is highlighted.
    option.subControls = QStyle::SC_All;
    if (option.state & (QStyle::State_Sunken | QStyle::State_MouseOver))
        option.activeSubControls = active;
}

// setUp may be empty, for primitives drawn from the common part alone. element and setUp are
// captured by copy, so the returned StripElement stands on its own.
template <typename Option>
StripElement primitive(const char* name, QStyle::PrimitiveElement element,
                       std::function<void(Option&)> setUp = nullptr)
{
    return {name,
            [element, setUp](const QWidget* host, QPainter* painter, const QRect& cell, QStyle::State state) {
                Option option;
                prepare(option, host, cell, state);
                if (setUp)
                    setUp(option);
                // No widget is passed, so the style has only the option to draw from.
                host->style()->drawPrimitive(element, &option, painter, nullptr);
            }};
}

// Unlike primitive, setUp is called without a check, and every caller passes one.
template <typename Option>
StripElement control(const char* name, QStyle::ControlElement element, std::function<void(Option&)> setUp)
{
    return {name,
            [element, setUp](const QWidget* host, QPainter* painter, const QRect& cell, QStyle::State state) {
                Option option;
                prepare(option, host, cell, state);
                setUp(option);
                host->style()->drawControl(element, &option, painter, nullptr);
            }};
}

template <typename Option>
StripElement complex(const char* name, QStyle::ComplexControl control, QStyle::SubControl active,
                     std::function<void(Option&)> setUp)
{
    return {
        name,
        [control, active, setUp](const QWidget* host, QPainter* painter, const QRect& cell, QStyle::State state) {
            Option option;
            prepare(option, host, cell, state);
            setUp(option);
            // activate runs after setUp, so it reads the state as setUp left it.
            activate(option, active);
            host->style()->drawComplexControl(control, &option, painter, nullptr);
        }};
}

// An element drawn in a cell as high as two rows.
StripElement tall(StripElement element)
{
    // The table counts rows both in the size hint and in the cell height, so a tall element gets
    // twice the height in every column.
    element.rows = 2;
    return element;
}

// Both colour selectors get the same two fixed colours, so the two rows compare directly.
void colourPair(Orvel::Style::StyleOptionColorSelector& o)
{
    o.foreground = QColor(200, 60, 40);
    o.background = QColor(40, 90, 200);
}

// Shared by the scroll bar and the slider: value 30 of 0..100, page step 20, horizontal. The
// orientation is set both in the field and as State_Horizontal, so it holds whichever one the
// style reads.
void sliderValues(QStyleOptionSlider& o)
{
    o.orientation = Qt::Horizontal;
    o.state |= QStyle::State_Horizontal;
    o.minimum = 0;
    o.maximum = 100;
    o.sliderPosition = o.sliderValue = 30;
    o.pageStep = 20;
    o.singleStep = 1;
}

}  // namespace

std::vector<StripElement> stripElements()
{
    using S = QStyle;
    namespace OS = Orvel::Style;
    return {
        primitive<QStyleOptionButton>("PE_PanelButtonCommand", S::PE_PanelButtonCommand),
        primitive<QStyleOptionToolButton>("PE_PanelButtonTool", S::PE_PanelButtonTool),
        primitive<QStyleOptionFrame>("PE_FrameLineEdit", S::PE_FrameLineEdit,
                                     [](QStyleOptionFrame& o) { o.lineWidth = 1; }),
        primitive<QStyleOptionButton>("PE_IndicatorCheckBox", S::PE_IndicatorCheckBox,
                                      [](QStyleOptionButton& o) {
                                          o.state |= S::State_On;
                                          // Indicators are square at half the cell height. A
                                          // 26-pixel-high cell (34 at scale 1, less two gaps of 4)
                                          // gives 13 by 13, kept at the cell's top left.
                                          o.rect.setSize(QSize(o.rect.height(), o.rect.height()) / 2);
                                      }),
        primitive<QStyleOptionButton>("PE_IndicatorRadioButton", S::PE_IndicatorRadioButton,
                                      [](QStyleOptionButton& o) {
                                          o.state |= S::State_On;
                                          o.rect.setSize(QSize(o.rect.height(), o.rect.height()) / 2);
                                      }),
        primitive<QStyleOption>("PE_IndicatorArrowDown", S::PE_IndicatorArrowDown),
        primitive<QStyleOption>("PE_IndicatorBranch", S::PE_IndicatorBranch,
                                [](QStyleOption& o) {
                                    // These flags are set together so the branch has an expander,
                                    // shown open, with its connecting lines.
                                    o.state |= S::State_Children | S::State_Item | S::State_Sibling
                                        | S::State_Open;
                                }),
        primitive<QStyleOptionFocusRect>("PE_FrameFocusRect", S::PE_FrameFocusRect),
        control<QStyleOptionButton>("CE_PushButton", S::CE_PushButton,
                                    [](QStyleOptionButton& o) { o.text = QStringLiteral("Button"); }),
        control<QStyleOptionButton>("CE_CheckBox", S::CE_CheckBox,
                                    [](QStyleOptionButton& o) {
                                        o.text = QStringLiteral("Check");
                                        o.state |= S::State_On;
                                    }),
        control<QStyleOptionButton>("CE_RadioButton", S::CE_RadioButton,
                                    [](QStyleOptionButton& o) {
                                        o.text = QStringLiteral("Radio");
                                        o.state |= S::State_On;
                                    }),
        control<QStyleOptionTab>("CE_TabBarTab", S::CE_TabBarTab,
                                 [](QStyleOptionTab& o) {
                                     o.text = QStringLiteral("Tab");
                                     o.position = QStyleOptionTab::Middle;
                                     o.state |= S::State_Selected;
                                 }),
        control<QStyleOptionMenuItem>("CE_MenuItem", S::CE_MenuItem,
                                      [](QStyleOptionMenuItem& o) {
                                          // The text after the tab is the shortcut column of a
                                          // menu item. maxIconWidth reserves 16 pixels for the
                                          // check and icon column.
                                          o.text = QStringLiteral("Item\tF2");
                                          o.menuItemType = QStyleOptionMenuItem::Normal;
                                          o.checkType = QStyleOptionMenuItem::NonExclusive;
                                          o.checked = true;
                                          o.maxIconWidth = 16;
                                          // A menu shows hover and press as selection, so those
                                          // columns add State_Selected to draw a highlighted item.
                                          if (o.state & (S::State_MouseOver | S::State_Sunken))
                                              o.state |= S::State_Selected;
                                      }),
        control<QStyleOptionMenuItem>("CE_MenuBarItem", S::CE_MenuBarItem,
                                      [](QStyleOptionMenuItem& o) {
                                          o.text = QStringLiteral("File");
                                          o.menuItemType = QStyleOptionMenuItem::Normal;
                                          if (o.state & (S::State_MouseOver | S::State_Sunken))
                                              o.state |= S::State_Selected;
                                      }),
        control<QStyleOptionHeader>("CE_Header", S::CE_Header,
                                    [](QStyleOptionHeader& o) {
                                        o.text = QStringLiteral("Header");
                                        o.sortIndicator = QStyleOptionHeader::SortUp;
                                        o.position = QStyleOptionHeader::Middle;
                                    }),
        control<QStyleOptionProgressBar>("CE_ProgressBar", S::CE_ProgressBar,
                                         [](QStyleOptionProgressBar& o) {
                                             o.minimum = 0;
                                             o.maximum = 100;
                                             // 60 of 0..100 with visible text, so both the fill
                                             // and the label show.
                                             o.progress = 60;
                                             o.textVisible = true;
                                             o.text = QStringLiteral("60 %");
                                             o.state |= S::State_Horizontal;
                                         }),
        complex<QStyleOptionSlider>("CC_ScrollBar", S::CC_ScrollBar, S::SC_ScrollBarSlider, sliderValues),
        complex<QStyleOptionSlider>("CC_Slider", S::CC_Slider, S::SC_SliderHandle,
                                    [](QStyleOptionSlider& o) {
                                        sliderValues(o);
                                        // Ticks below, one every 10 over 0..100, give eleven
                                        // marks; the handle at 30 is the part that hover and press
                                        // activate.
                                        o.tickPosition = QSlider::TicksBelow;
                                        o.tickInterval = 10;
                                    }),
        complex<QStyleOptionSpinBox>("CC_SpinBox", S::CC_SpinBox, S::SC_SpinBoxUp,
                                     [](QStyleOptionSpinBox& o) {
                                         o.frame = true;
                                         // Both steps are enabled, so no arrow is drawn greyed in
                                         // the enabled columns; SC_SpinBoxUp is the part shown
                                         // hovered or pressed.
                                         o.stepEnabled = QAbstractSpinBox::StepUpEnabled
                                             | QAbstractSpinBox::StepDownEnabled;
                                     }),
        complex<QStyleOptionComboBox>("CC_ComboBox", S::CC_ComboBox, S::SC_ComboBoxArrow,
                                      [](QStyleOptionComboBox& o) {
                                          o.frame = true;
                                          o.currentText = QStringLiteral("Combo");
                                      }),
        complex<QStyleOptionToolButton>("CC_ToolButton", S::CC_ToolButton, S::SC_ToolButton,
                                        [](QStyleOptionToolButton& o) {
                                            o.text = QStringLiteral("Tool");
                                            o.toolButtonStyle = Qt::ToolButtonTextOnly;
                                            // MenuButtonPopup adds the separate arrow part;
                                            // SC_ToolButton marks the main part as the one hovered
                                            // or pressed.
                                            o.features = QStyleOptionToolButton::MenuButtonPopup;
                                        }),
        complex<QStyleOptionGroupBox>("CC_GroupBox", S::CC_GroupBox, S::SC_GroupBoxCheckBox,
                                      [](QStyleOptionGroupBox& o) {
                                          o.text = QStringLiteral("Group");
                                          o.textAlignment = Qt::AlignLeft;
                                          o.lineWidth = 1;
                                          // State_On shows the title's check box checked, and
                                          // SC_GroupBoxCheckBox is the part that hover and press
                                          // activate.
                                          o.state |= S::State_On;
                                      }),
        complex<OS::StyleOptionIconButton>("CC_IconButton", OS::CC_IconButton, S::SC_None,
                                           [](OS::StyleOptionIconButton& o) {
                                               o.icon = galleryIcon("view_thumb");
                                               // down follows only the pressed column; the other
                                               // states reach the style through option.state.
                                               o.down = bool(o.state & S::State_Sunken);
                                           }),
        complex<OS::StyleOptionDockTitleBar>("CC_DockTitleBar", OS::CC_DockTitleBar, S::SC_None,
                                             [](OS::StyleOptionDockTitleBar& o) {
                                                 // The title takes the whole height of the cell.
                                                 o.titleHeight = o.rect.height();
                                                 o.titled = 1;
                                                 o.rounded = true;
                                                 o.bottomLine = true;
                                                 o.title = QStringLiteral("Panel");
                                             }),
        tall(complex<OS::StyleOptionColorSelector>("CC_ColorSelector", OS::CC_ColorSelector, S::SC_None,
                                                   colourPair)),
        tall(complex<OS::StyleOptionColorSelector>("CC_SmallColorSelector", OS::CC_SmallColorSelector, S::SC_None,
                                                   colourPair)),
        complex<OS::StyleOptionColorComponentSlider>("CC_ColorComponentSlider", OS::CC_ColorComponentSlider,
                                                     S::SC_None,
                                                     [](OS::StyleOptionColorComponentSlider& o) {
                                                         // In a 102 by 26 cell the inset is max(2, 4) = 4 and
                                                         // the marker sits at 34. The ramp runs across the
                                                         // full width, from the left edge to the right.
                                                         o.inset = std::max(2, o.rect.height() / 6);
                                                         o.markerPosition = o.rect.width() / 3;
                                                         QLinearGradient ramp(o.rect.topLeft(), o.rect.topRight());
                                                         ramp.setColorAt(0, Qt::black);
                                                         ramp.setColorAt(1, QColor(220, 120, 40));
                                                         o.barBrush = QBrush(ramp);
                                                     }),
        complex<OS::StyleOptionRangeSlider>("CC_RangeSlider", OS::CC_RangeSlider, S::SC_None,
                                            [](OS::StyleOptionRangeSlider& o) {
                                                // In a 102 by 26 cell the handle width is max(4, 6)
                                                // = 6, the groove inset is max(2, 3) = 3, and the
                                                // range runs from 25 to 76, the middle half of the
                                                // width.
                                                o.handleWidth = std::max(4, o.rect.height() / 4);
                                                o.grooveInset = std::max(2, o.rect.height() / 8);
                                                o.rangeStart = o.rect.width() / 4;
                                                o.rangeEnd = o.rect.width() * 3 / 4;
                                                // Hover marks the first handle and press the second,
                                                // so those two columns show different handles.
                                                o.firstHovered = bool(o.state & S::State_MouseOver);
                                                o.secondPressed = bool(o.state & S::State_Sunken);
                                                o.trackBrush = QBrush(Qt::transparent);
                                                // The middle is filled with the palette highlight,
                                                // which follows the colour group prepare chose.
                                                o.middleBrush = o.palette.highlight();
                                            }),
    };
}

// The element list is built once, when the table is made; its order is the row order.
StateStripTable::StateStripTable()
    : elements_(stripElements())
{
}

QSize StateStripTable::cellSize() const
{
    const auto* style = qobject_cast<const Orvel::Style::OrvelStyle*>(this->style());
    // Styles that are not an OrvelStyle draw at scale 1. At scale 2 a cell is 220 by 68; int()
    // truncates, so scale 1.5 gives 165 by 51.
    const double scale = style ? style->scale() : 1.0;
    return QSize(int(110 * scale), int(34 * scale));
}

int StateStripTable::nameWidth() const
{
    int width = 0;
    for (const StripElement& element : elements_)
        width = std::max(width, fontMetrics().horizontalAdvance(QLatin1String(element.name)));
    // The widest name plus two average character widths of padding, so no name touches the first
    // cell.
    return width + fontMetrics().averageCharWidth() * 2;
}

QSize StateStripTable::sizeHint() const
{
    const QSize cell = cellSize();
    // The header is one and a half text lines, e.g. 21 for a 14-pixel line. paintEvent uses the
    // same formula, so the hint and the painting agree.
    const int header = fontMetrics().height() * 3 / 2;
    int rows = 0;
    for (const StripElement& element : elements_)
        rows += element.rows;
    // Width: the names plus one cell per state, five in all. Height: the header plus one cell
    // height per row, with tall elements counting twice.
    return QSize(nameWidth() + cell.width() * int(std::size(stripStates)), header + cell.height() * rows);
}

void StateStripTable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSize cell = cellSize();
    const int header = fontMetrics().height() * 3 / 2;
    // A gap of an eighth of the cell height, at least 2, keeps neighbouring cells apart: 4 at
    // scale 1, which leaves 102 by 26 to draw in.
    const int gap = std::max(2, cell.height() / 8);
    for (int column = 0; column < int(std::size(stripStates)); ++column) {
        painter.drawText(QRect(nameWidth() + column * cell.width(), 0, cell.width(), header), Qt::AlignCenter,
                         QLatin1String(stripStates[column].name));
    }
    int top = header;
    for (const StripElement& element : elements_) {
        // Tall elements get twice the cell height, and the name, centred vertically, sits beside
        // both rows.
        const int height = cell.height() * element.rows;
        painter.drawText(QRect(0, top, nameWidth(), height), Qt::AlignLeft | Qt::AlignVCenter,
                         QLatin1String(element.name));
        for (int column = 0; column < int(std::size(stripStates)); ++column) {
            // Each cell is drawn at the origin, as a widget draws itself:
            // some rectangles (a group box's frame) are not moved with the
            // option's top.
            painter.save();
            painter.translate(nameWidth() + column * cell.width() + gap, top + gap);
            element.paint(this, &painter, QRect(0, 0, cell.width() - 2 * gap, height - 2 * gap),
                          stripStates[column].state);
            painter.restore();
        }
        top += height;
    }
}

SheetSection* stateStripSection()
{
    auto* section = new SheetSection(QStringLiteral("Element states, painted by the style"));
    // The table is sized by its own hint and spans the section's row.
    section->addWide(new StateStripTable);
    return section;
}

}  // namespace Pentimor::StyleGallery
