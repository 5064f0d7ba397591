// Progress bars, headers, combo-box labels, tool bars, size grips, frames and
// item views of the three levels, by pixels.
#include "tests/orvellib/style/harness/Canvas.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/controls/ControlDrawers.h"
#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DerivedColors.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/WidgetProperties.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionProgressBar>
#include <QStyleOptionToolBar>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// A 100 by 20 enabled horizontal bar. The tests change only its range, its progress and sometimes
// its rectangle.
QStyleOptionProgressBar progressBar(int minimum, int maximum, int progress)
{
    QStyleOptionProgressBar bar;
    bar.rect = QRect(0, 0, 100, 20);
    bar.minimum = minimum;
    bar.maximum = maximum;
    bar.progress = progress;
    bar.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    bar.orientation = Qt::Horizontal;
    return bar;
}

// The pixel tests look for this colour, passing gray to extendedColor as the fallback.
QColor chunkColour()
{
    return extendedColor(ExtendedColorId::ProgressBarItem, QColor(Qt::gray));
}

TEST(ProgressBarContents, HalfOfAHundredByTwentyBarInChunks)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    const QImage image = drawnControl(*style, QStyle::CE_ProgressBarContents, progressBar(0, 100, 50), nullptr,
                                      QSize(100, 20));
    const QColor chunk = chunkColour();
    // The ink box matches the progressFill geometry: 48 pixels from x 2, rows 2 to 17.
    EXPECT_EQ(pixelsOf(image, chunk), QRect(2, 2, 48, 16));
    // Chunks are 16 wide every 17 pixels: the first spans x 2 to 17, x 18 is the one-pixel gap,
    // and the next starts at 19.
    EXPECT_EQ(image.pixelColor(17, 10), chunk);
    EXPECT_EQ(image.pixelColor(18, 10), canvasColour);
    EXPECT_EQ(image.pixelColor(19, 10), chunk);
}

TEST(ProgressBarContents, BusyBlockMovesWithTheAnimationStep)
{
    OrvelStyle* style = installLevel(Level::Classic, 1.0);
    const int chunk = style->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 27));
    ASSERT_GT(chunk, 0);
    std::vector<int> lefts;
    // The steps are taken relative to the metric read above, which serves as the busy block width.
    // At that step the block starts at 2, ten steps later at 12, and after one more cycle of 96
    // plus the block width it is back at 2.
    for (const int step : {chunk, chunk + 10, chunk + 96 + chunk}) {
        style->setAnimationStepForTesting(step);
        const QImage image = drawnControl(*style, QStyle::CE_ProgressBarContents, progressBar(0, 0, 0), nullptr,
                                          QSize(100, 20));
        lefts.push_back(pixelsOf(image, chunkColour()).left());
    }
    EXPECT_EQ(lefts, (std::vector<int> {2, 12, 2}));
    // A busy bar draws no label at all.
    const QImage label = drawnControl(*style, QStyle::CE_ProgressBarLabel, progressBar(0, 0, 0), nullptr,
                                      QSize(100, 20));
    EXPECT_EQ(label, canvas(QSize(100, 20)));
}

TEST(ProgressBarContents, DegenerateBarsDrawNothing)
{
    const OrvelStyle* style = installLevel(Level::Modern, 1.0);
    struct Row {
        const char* name;
        QSize size;
        int minimum;
        int maximum;
        int progress;
    };
    // These rows match the empty cases of progressFill. The image stays 100 by 20 whatever
    // rectangle the bar is given.
    const Row rows[] = {{"minimum equals maximum", QSize(100, 20), 5, 5, 5},
                        {"one pixel wide and busy", QSize(1, 20), 0, 0, 0},
                        {"three pixels high", QSize(100, 3), 0, 100, 100},
                        {"zero wide", QSize(0, 20), 0, 100, 100}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QStyleOptionProgressBar bar = progressBar(row.minimum, row.maximum, row.progress);
        bar.rect = QRect(QPoint(0, 0), row.size);
        EXPECT_EQ(drawnControl(*style, QStyle::CE_ProgressBarContents, bar, nullptr, QSize(100, 20)),
                  canvas(QSize(100, 20)));
    }
}

// At 50 % a 100-pixel bar fills 48 pixels from 2 pixels inside its start,
// between 2-pixel borders: text over that part is BrightText, the rest Text.
TEST(ProgressBarLabel, BrightTextOverTheFilledPartTextElsewhere)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        QStyleOptionProgressBar bar = progressBar(0, 100, 50);
        bar.direction = direction;
        bar.text = QStringLiteral("WWWWWWWW");
        bar.palette.setColor(QPalette::Text, Qt::blue);
        bar.palette.setColor(QPalette::BrightText, Qt::red);
        const QImage image = drawnControl(*style, QStyle::CE_ProgressBarLabel, bar, nullptr, QSize(100, 20));
        // The filled part is on the left left to right, and (turned) on the
        // right right to left.
        const auto column = [direction](int x) { return direction == Qt::LeftToRight ? x : 99 - x; };
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 100; ++x) {
                const int along = column(x);
                // The fill covers columns 2 to 49 along the bar and rows 2 to 17. For right to
                // left, the column is mirrored with 99 − x.
                const bool onFill = along >= 2 && along < 50 && y >= 2 && y <= 17;
                const QColor pixel = image.pixelColor(x, y);
                if (pixel == QColor(Qt::red)) {
                    EXPECT_TRUE(onFill) << x << "," << y;
                }
                if (pixel == QColor(Qt::blue)) {
                    EXPECT_FALSE(onFill) << x << "," << y;
                }
            }
        }
        // Both colours must be present, otherwise the loops above would pass on an image with no
        // text.
        ASSERT_FALSE(pixelsOf(image, Qt::red).isNull());
        ASSERT_FALSE(pixelsOf(image, Qt::blue).isNull());
    }
}

// The section sits at x 10 and is 30 wide, so a border that reaches x 9 lies outside its own
// rectangle.
QStyleOptionHeader headerSection(QStyleOptionHeader::SectionPosition position)
{
    QStyleOptionHeader header;
    header.rect = QRect(10, 0, 30, 20);
    header.orientation = Qt::Horizontal;
    header.position = position;
    header.state = QStyle::State_Enabled;
    return header;
}

TEST(HeaderSection, MiddleSectionsShareTheLeftBorderSingleOnesDoNot)
{
    for (const Level level : {Level::Classic, Level::Modern}) {
        SCOPED_TRACE(levelName(level));
        const OrvelStyle* style = installLevel(level, 1.0);
        const QImage middle = drawnControl(*style, QStyle::CE_HeaderSection,
                                           headerSection(QStyleOptionHeader::Middle));
        const QImage single = drawnControl(*style, QStyle::CE_HeaderSection,
                                           headerSection(QStyleOptionHeader::OnlyOneSection));
        // A middle section's ink starts one pixel left of its rectangle, on the shared border with
        // its neighbour. A single section starts at its own left edge.
        EXPECT_EQ(inkOf(middle).left(), 9);
        EXPECT_EQ(inkOf(single).left(), 10);
    }
}

TEST(HeaderLabel, ModernAlignsLeftUnderANoDownBorderParent)
{
    const OrvelStyle* style = installLevel(Level::Modern, 1.0);
    QStyleOptionHeader header = headerSection(QStyleOptionHeader::Middle);
    header.rect = QRect(0, 0, 60, 30);
    header.text = QStringLiteral("Wx");
    QWidget plainParent;
    QWidget plain(&plainParent);
    QWidget flatParent;
    // The noDownBorder property is set on the parent, not on the header widget passed to the
    // style.
    flatParent.setProperty(WidgetProperty::noDownBorder, true);
    QWidget flat(&flatParent);
    // Under such a parent the label starts at column 0. Under a plain parent it is inset by more
    // than 10 pixels.
    EXPECT_EQ(
        inkOf(drawnControl(*style, QStyle::CE_HeaderLabel, header, &flat, QSize(60, 30), sharpFont())).left(), 0);
    EXPECT_GT(
        inkOf(drawnControl(*style, QStyle::CE_HeaderLabel, header, &plain, QSize(60, 30), sharpFont())).left(),
        10);
}

// Drawn at the DarkShadow level. The placeholder comes from the combo's widget property and is
// drawn in the Disabled WindowText colour (dark cyan). An editable combo draws no label at all.
TEST(ComboBoxLabel, ModernPlaceholderInDisabledTextUnlessEditable)
{
    const OrvelStyle* style = installLevel(Level::DarkShadow, 1.0);
    QComboBox combo;
    combo.setProperty(WidgetProperty::placeholderText, QStringLiteral("Choose"));
    QStyleOptionComboBox box;
    box.initFrom(&combo);
    box.rect = QRect(0, 0, 120, 30);
    box.state = QStyle::State_Enabled;
    box.palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::darkCyan);
    const QImage placeholder = drawnControl(*style, QStyle::CE_ComboBoxLabel, box, &combo, QSize(120, 30),
                                            sharpFont());
    EXPECT_FALSE(pixelsOf(placeholder, Qt::darkCyan).isNull());
    box.editable = true;
    EXPECT_EQ(drawnControl(*style, QStyle::CE_ComboBoxLabel, box, &combo, QSize(120, 30), sharpFont()),
              canvas(QSize(120, 30)));
}

TEST(ComboBoxLabel, ModernEditFieldNarrowerThanNineShowsOnlyItsIcon)
{
    const OrvelStyle* style = installLevel(Level::Modern, 1.0);
    QStyleOptionComboBox box;
    box.state = QStyle::State_Enabled;
    box.currentText = QStringLiteral("Text");
    box.palette.setColor(QPalette::ButtonText, Qt::black);
    int width = 10;
    // The test searches for the narrowest width in 10 to 79 whose edit field is exactly 8 wide.
    // The break leaves box.rect at that width for the first drawing.
    for (; width < 80; ++width) {
        box.rect = QRect(0, 0, width, 30);
        if (style->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField).width() == 8)
            break;
    }
    ASSERT_LT(width, 80);
    // At that width the label draws nothing, because the option has no icon to show. At 80 pixels
    // the text appears.
    EXPECT_EQ(drawnControl(*style, QStyle::CE_ComboBoxLabel, box, nullptr, QSize(80, 30), sharpFont()),
              canvas(QSize(80, 30)));
    box.rect = QRect(0, 0, 80, 30);
    EXPECT_NE(drawnControl(*style, QStyle::CE_ComboBoxLabel, box, nullptr, QSize(80, 30), sharpFont()),
              canvas(QSize(80, 30)));
}

// Dark and Light get distinct colours so the frame drawing's two rectangles can be told apart by
// pixels.
QStyleOptionToolBar topToolBar(QStyleOptionToolBar::ToolBarPosition position)
{
    QStyleOptionToolBar bar;
    bar.rect = QRect(0, 0, 60, 30);
    bar.toolBarArea = Qt::TopToolBarArea;
    bar.positionWithinLine = position;
    bar.lineWidth = 1;
    bar.state = QStyle::State_Enabled;
    bar.palette.setColor(QPalette::Dark, Qt::darkBlue);
    bar.palette.setColor(QPalette::Light, Qt::yellow);
    return bar;
}

TEST(ToolBar, ShapesAndTheLinesOfAnOnlyTopBar)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QWidget topBar;
    // A TopBar shape draws nothing.
    topBar.setProperty(WidgetProperty::shape, Shape::TopBar);
    EXPECT_EQ(drawnControl(*style, QStyle::CE_ToolBar, topToolBar(QStyleOptionToolBar::OnlyOne), &topBar),
              canvas());

    QWidget framed;
    framed.setProperty(WidgetProperty::shape, Shape::ToolBar);
    const QImage frame = drawnControl(*style, QStyle::CE_ToolBar, topToolBar(QStyleOptionToolBar::OnlyOne),
                                      &framed);
    // A top bar leaves its upper edge open: the rectangles start above it.
    EXPECT_EQ(pixelsOf(frame, Qt::darkBlue), QRect(0, 0, 60, 30));
    // The light rectangle spans x 1 to 58 and rows 0 to 28, so on the top row it covers the dark
    // one from x 1 to 58.
    EXPECT_EQ(pixelsOf(frame, Qt::yellow), QRect(1, 0, 58, 29));
    EXPECT_EQ(frame.pixelColor(30, 0), QColor(Qt::yellow));

    // With no widget, the lines follow toolBarLines for a top OnlyOne bar: a light bottom line at
    // row 29, the shadow line one row above it, and a light top line at row 0. The middle stays
    // bare.
    const QStyleOptionToolBar only = topToolBar(QStyleOptionToolBar::OnlyOne);
    const QImage lines = drawnControl(*style, QStyle::CE_ToolBar, only);
    // Light lines use the Window colour lightened to 104, and the shadow line comes from
    // shadowLineColor with no widget.
    const QColor light = only.palette.color(QPalette::Window).lighter(104);
    const QColor shadow = shadowLineColor(only.palette, nullptr);
    EXPECT_EQ(lines.pixel(30, 29), light.rgb());
    EXPECT_EQ(lines.pixel(30, 28), shadow.rgb());
    EXPECT_EQ(lines.pixel(30, 0), light.rgb());
    EXPECT_EQ(lines.pixel(30, 15), canvasColour.rgb());
}

// A hovered grip still uses the disabled skin. The expected image places the pixmap at (4, 5),
// while the option's rectangle starts at y 10.
TEST(SizeGrip, DisabledSkinEvenWhenHovered)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QPixmap skin;
    // ASSERT stops the test at once if the skin cannot be loaded, instead of comparing against a
    // blank pixmap.
    ASSERT_TRUE(style->loadSkinPixmap("skin/statusbar-resizeico-disabled.png", skin));
    QStyleOption option;
    option.rect = QRect(4, 10, 20, 20);
    option.state = QStyle::State_MouseOver;
    QImage expected = canvas();
    QPainter(&expected).drawPixmap(4, 5, skin);
    EXPECT_EQ(drawnControl(*style, QStyle::CE_SizeGrip, option), expected);
}

QStyleOptionFrame lineFrame(QFrame::Shape shape, int lineWidth)
{
    QStyleOptionFrame frame;
    frame.rect = QRect(0, 0, 60, 30);
    frame.frameShape = shape;
    frame.lineWidth = lineWidth;
    frame.state = QStyle::State_Enabled;
    // Only the Active Midlight colour is set, and the frame lines are looked for in that colour.
    frame.palette.setColor(QPalette::Active, QPalette::Midlight, Qt::darkRed);
    return frame;
}

// At scale 2 a 1-pixel box line is drawn 2 pixels thick, reaching column 1. The ignoreScale
// property keeps it at column 0 only.
TEST(ShapedFrame, LineWidthsFollowTheScaleUnlessIgnored)
{
    const OrvelStyle* style = installLevel(Level::Classic, 2.0);
    QWidget scaled;
    QWidget ignoring;
    ignoring.setProperty(WidgetProperty::ignoreScale, true);
    const QStyleOptionFrame box = lineFrame(QFrame::Box, 1);
    const QImage thick = drawnControl(*style, QStyle::CE_ShapedFrame, box, &scaled);
    const QImage thin = drawnControl(*style, QStyle::CE_ShapedFrame, box, &ignoring);
    EXPECT_EQ(thick.pixelColor(1, 15), QColor(Qt::darkRed));
    EXPECT_EQ(thin.pixelColor(0, 15), QColor(Qt::darkRed));
    EXPECT_EQ(thin.pixelColor(1, 15), canvasColour);
}

TEST(ShapedFrame, ModernLinesHideOrHugTheEdge)
{
    const OrvelStyle* style = installLevel(Level::Modern, 1.0);
    QWidget hidden;
    hidden.setProperty(WidgetProperty::needToHide, true);
    QWidget crutch;
    crutch.setProperty(WidgetProperty::crutch, true);
    QWidget plain;
    const QStyleOptionFrame line = lineFrame(QFrame::HLine, 1);
    // needToHide suppresses the line entirely. crutch moves the horizontal line to row 1, while a
    // plain widget gets it on row 14 of the 30-pixel frame.
    EXPECT_EQ(drawnControl(*style, QStyle::CE_ShapedFrame, line, &hidden), canvas());
    EXPECT_EQ(pixelsOf(drawnControl(*style, QStyle::CE_ShapedFrame, line, &crutch), Qt::darkRed).top(), 1);
    EXPECT_EQ(pixelsOf(drawnControl(*style, QStyle::CE_ShapedFrame, line, &plain), Qt::darkRed).top(), 14);
}

TEST(ShapedFrame, RoundedFillPanelOnlyUnderTheModernLevels)
{
    QWidget filled;
    filled.setProperty(WidgetProperty::shape, Shape::RoundedFill);
    QStyleOptionFrame panel = lineFrame(QFrame::Panel, 1);
    // Midlight is set for every colour group here, so the fill colour does not depend on the group
    // the style picks.
    panel.palette.setColor(QPalette::Midlight, Qt::darkRed);
    const OrvelStyle* classic = installLevel(Level::Classic, 1.0);
    // Classic leaves the panel's centre bare, while Modern fills it with Midlight.
    EXPECT_EQ(drawnControl(*classic, QStyle::CE_ShapedFrame, panel, &filled).pixelColor(30, 15), canvasColour);
    const OrvelStyle* modern = installLevel(Level::Modern, 1.0);
    EXPECT_EQ(drawnControl(*modern, QStyle::CE_ShapedFrame, panel, &filled).pixelColor(30, 15),
              QColor(Qt::darkRed));
}

TEST(ItemViewItem, SelectedIconLooksLikeTheNormalOne)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    const QIcon icon = Controls::withPlainSelectedPixmaps(QIcon(pixmap));
    // withPlainSelectedPixmaps makes the Selected pixmap equal the Normal one.
    EXPECT_EQ(icon.pixmap(16, QIcon::Selected).toImage(), icon.pixmap(16, QIcon::Normal).toImage());
    // This check shows that a plain QIcon changes its Selected pixmap, so the first comparison is
    // not trivially true.
    EXPECT_NE(QIcon(pixmap).pixmap(16, QIcon::Selected).toImage(), pixmap.toImage());
}

// Records the widget Qt's item drawing hands on to the item's panel.
template <typename Base>
class PanelRecordingStyle : public Base {
public:
    // The widget passed with each item-view panel, recorded in call order.
    mutable std::vector<const QWidget*> panelWidgets;

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == QStyle::PE_PanelItemViewItem)
            panelWidgets.push_back(widget);
        Base::drawPrimitive(element, option, painter, widget);
    }
};

template <typename Base>
void expectFakeDisabledItemDrawnWithoutWidget()
{
    PanelRecordingStyle<Base> style;
    QWidget window;
    // The view is owned by the window through its parent, so it is destroyed with the window.
    auto* view = new QListWidget(&window);
    window.setEnabled(false);
    // The window is both disabled and marked fakeDisabled. The view inherits the disabled state,
    // and initFrom copies it into the option.
    window.setProperty(WidgetProperty::fakeDisabled, true);
    QStyleOptionViewItem item;
    item.initFrom(view);
    item.rect = QRect(0, 0, 60, 30);
    item.text = QStringLiteral("Item");
    item.features = QStyleOptionViewItem::HasDisplay;
    ASSERT_FALSE(item.state.testFlag(QStyle::State_Enabled));
    // For a fake-disabled item the panel must receive a null widget. After the window is
    // re-enabled and the property is cleared with an empty QVariant, the panel receives the view
    // itself.
    drawnControl(style, QStyle::CE_ItemViewItem, item, view);
    window.setEnabled(true);
    window.setProperty(WidgetProperty::fakeDisabled, QVariant());
    item.initFrom(view);
    drawnControl(style, QStyle::CE_ItemViewItem, item, view);
    EXPECT_EQ(style.panelWidgets, (std::vector<const QWidget*> {nullptr, view}));
}

TEST(ItemViewItem, FakeDisabledItemIsDrawnWithoutItsWidget)
{
    // The same expectation is checked for three style classes: OrvelStyle, ModernStyle and
    // ModernDarkShadow.
    expectFakeDisabledItemDrawnWithoutWidget<OrvelStyle>();
    expectFakeDisabledItemDrawnWithoutWidget<ModernStyle>();
    expectFakeDisabledItemDrawnWithoutWidget<ModernDarkShadow>();
}

}  // namespace
