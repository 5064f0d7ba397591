/*
 * Tests style-name resolution, style creation and installation, the recording and rescaling of
 * widget and layout sizes, font-size scaling, and the fake-disabled check. scaleWidget and
 * scaleLayout store the unscaled values in dynamic properties (MinSizeScaled, MinRowScaled,
 * HSpacingScaled, VSpacingScaled) on the first pass. Later passes scale from those stored values,
 * so calls at different factors never compound. scaleWidgetToStyle and applyFontSizeScaled take
 * their factor from the OrvelStyle installed on QApplication. Tests that install a style or change
 * its scale therefore change state that later tests in the process see.
 */
#include "orvellib/style/ApplyStyle.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/StyleSelection.h"
#include "orvellib/style/support/FakeDisabled.h"
#include "orvellib/style/support/FontSizeScaled.h"
#include "orvellib/style/support/WidgetScaling.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace Orvel::Style;

TEST(StyleSelection, ResolvesStoredNamesForThisProduct)
{
    // Lookup is case-sensitive: "modernmidshadow" matches nothing and falls back like the empty
    // name. Several retired names map onto current ones.
    const std::pair<const char*, const char*> cases[] = {
        {"", "ModernLightShadow"},
        {"ModernMidShadow", "ModernMidShadow"},
        {"modernmidshadow", "ModernLightShadow"},
        {"OrvelOldStyle", "ModernLightShadow"},
        {"DarkStyle", "ModernGray"},
        {"MidStyle", "ModernGray"},
        {"OrvelStyle", "ModernStyle"},
        {"ModernGray", "ModernGray"},
    };
    // Streaming the stored name labels a failing row, since empty and differently cased entries
    // would otherwise look alike.
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(resolveStyleName(QString::fromLatin1(stored)), QString::fromLatin1(expected)) << stored;
    // The default equals what the empty stored name resolves to in the first row.
    EXPECT_EQ(defaultStyleName(), QStringLiteral("ModernLightShadow"));
}

TEST(StyleSelection, CreatesEveryNamedStyle)
{
    // The product's eight styles in menu order; a style added to the table
    // may stand between them.
    const QStringList names = styleNames();
    // next is the lowest index the following name may have, so indexOf from next enforces menu
    // order. For example, OrvelStyle at 0 sets next to 1, and MidStyle must then be found at 1 or
    // later. A missing name gives -1, fails EXPECT_GE, and std::max keeps next unchanged so the
    // remaining names are still checked.
    int next = 0;
    for (const char* name : {"OrvelStyle", "MidStyle", "DarkStyle", "ModernStyle", "ModernGray",
                             "ModernDarkShadow", "ModernLightShadow", "ModernMidShadow"}) {
        const int at = names.indexOf(QLatin1String(name), next);
        EXPECT_GE(at, next) << name;
        next = std::max(at + 1, next);
    }
    // Every listed name, including any extra ones between the eight, must build a style whose
    // objectName is that name.
    for (const QString& name : names) {
        std::unique_ptr<QStyle> style(createStyle(name));
        EXPECT_EQ(style->objectName(), name);
    }
    // The old name still builds a style, but one that is not an OrvelStyle.
    std::unique_ptr<QStyle> old(createStyle(QStringLiteral("OrvelOldStyle")));
    EXPECT_EQ(qobject_cast<OrvelStyle*>(old.get()), nullptr);
    // A name outside the table yields a style named OrvelStyle instead of failing.
    std::unique_ptr<QStyle> unknown(createStyle(QStringLiteral("Fusion")));
    EXPECT_EQ(unknown->objectName(), QStringLiteral("OrvelStyle"));
}

TEST(ApplyStyle, InstallsEachStyleWithItsScale)
{
    QStringList names = styleNames();
    // The old style is added so that applyStyle is also exercised with a style that has no
    // OrvelStyle scale.
    names << QStringLiteral("OrvelOldStyle");
    for (const QString& name : names) {
        QStyle* style = createStyle(name);
        applyStyle(style, 0.0);
        EXPECT_EQ(QApplication::style(), style) << name.toStdString();
        // The offscreen screen's factor is 1, so every scale ends at 1.
        EXPECT_DOUBLE_EQ(styleScale(), 1.0);
        // Only OrvelStyle instances have their own scale; the old style skips this check.
        if (auto* orvelStyle = qobject_cast<OrvelStyle*>(style)) {
            EXPECT_DOUBLE_EQ(orvelStyle->scale(), 1.0);
        }
    }
}

TEST(ApplyStyle, ClearsFakeStates)
{
    QWidget window;
    // Both marks and a red palette are set before the style changes, so the test can see that
    // applyStyle removes them from existing widgets.
    window.setProperty("FakeDisabled", true);
    window.setProperty("FakePalette", true);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    window.setPalette(red);
    applyStyle(createStyle(QStringLiteral("ModernStyle")), 1.0);
    // isValid false means the dynamic property was deleted, not just set to false.
    EXPECT_FALSE(window.property("FakeDisabled").isValid());
    EXPECT_FALSE(window.property("FakePalette").isValid());
    EXPECT_NE(window.palette().color(QPalette::Window), QColor(Qt::red));
}

TEST(WidgetScaling, RemembersUnscaledSizesAndRescalesFromThem)
{
    QWidget window;
    window.setMinimumSize(100, 20);
    window.setMaximumSize(400, 300);
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(4, 6, 8, 10);
    layout->setSpacing(5);
    auto* child = new QWidget(&window);
    child->setMinimumSize(10, 10);
    layout->addWidget(child);

    // Worked values at 1.5: 100×20 becomes 150×30, margins 4,6,8,10 become 6,9,12,15, and spacing
    // 5 gives 7.5, truncated to 7. The child's 10×10 becomes 15×15. MinSizeScaled keeps the
    // original 100×20.
    scaleWidget(&window, true, 1.5);
    EXPECT_EQ(window.minimumSize(), QSize(150, 30));
    EXPECT_EQ(window.maximumSize(), QSize(600, 450));
    EXPECT_EQ(window.property("MinSizeScaled").toSize(), QSize(100, 20));
    EXPECT_EQ(layout->contentsMargins(), QMargins(6, 9, 12, 15));
    EXPECT_EQ(layout->spacing(), 7);
    EXPECT_EQ(child->minimumSize(), QSize(15, 15));

    // At 2.0 the margins become 8,12,16,20, which is twice the stored 4,6,8,10 and not twice the
    // 1.5 results.
    scaleWidget(&window, true, 2.0);  // from the remembered values, not from 1.5
    EXPECT_EQ(window.minimumSize(), QSize(200, 40));
    EXPECT_EQ(layout->contentsMargins(), QMargins(8, 12, 16, 20));

    // Scale 1 restores the exact originals, including spacing 5, which could not be recovered from
    // the truncated 7.
    scaleWidget(&window, true, 1.0);
    EXPECT_EQ(window.minimumSize(), QSize(100, 20));
    EXPECT_EQ(window.maximumSize(), QSize(400, 300));
    EXPECT_EQ(layout->contentsMargins(), QMargins(4, 6, 8, 10));
    EXPECT_EQ(layout->spacing(), 5);
}

TEST(WidgetScaling, UnsetLimitsAndIgnoredWidgetsKeepTheirSizes)
{
    QWidget window;
    // IgnoreScale exempts only the marked widget; its child is still scaled, 10×20 at 1.5 becoming
    // 15×30.
    window.setProperty("IgnoreScale", true);
    window.setMinimumSize(50, 50);
    auto* child = new QWidget(&window);
    child->setMinimumSize(10, 20);
    // A widget with default limits is not scaled and gets no MinSizeScaled record, as the last
    // check below shows.
    auto* free = new QWidget(&window);  // no minimum, no maximum

    scaleWidget(&window, true, 1.5);
    EXPECT_EQ(window.minimumSize(), QSize(50, 50));
    EXPECT_EQ(child->minimumSize(), QSize(15, 30));
    EXPECT_EQ(free->minimumSize(), QSize(0, 0));
    EXPECT_EQ(free->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_FALSE(free->property("MinSizeScaled").isValid());

    // With false the children are skipped, so the child keeps the 15×30 from the previous pass.
    scaleWidget(&window, false, 2.0);  // children widgets are left alone
    EXPECT_EQ(child->minimumSize(), QSize(15, 30));
}

TEST(WidgetScaling, GridRowsAreRecordedAndKeptWhenTheGridChanged)
{
    QWidget window;
    auto* grid = new QGridLayout(&window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QWidget, 0, 0);
    grid->addWidget(new QWidget, 1, 1);
    grid->setRowMinimumHeight(0, 10);
    grid->setRowMinimumHeight(1, 21);

    // The row minimums are stored as a comma-separated string. At 1.5, 10 becomes 15 and 21×1.5 =
    // 31.5 becomes 31. Spacing 4 becomes 6 and 2 becomes 3.
    scaleLayout(grid, 1.5);
    EXPECT_EQ(grid->property("MinRowScaled").toString(), QStringLiteral("10,21"));
    EXPECT_EQ(grid->rowMinimumHeight(0), 15);
    EXPECT_EQ(grid->rowMinimumHeight(1), 31);  // truncated
    EXPECT_EQ(grid->horizontalSpacing(), 6);
    EXPECT_EQ(grid->verticalSpacing(), 3);

    // Adding row 2 makes the grid differ from the stored two-row record. Rows 0 and 2 are then
    // left as they are (15 and 7), while horizontal spacing still scales from its stored 4 to 8.
    grid->addWidget(new QWidget, 2, 0);
    grid->setRowMinimumHeight(2, 7);
    scaleLayout(grid, 2.0);
    EXPECT_EQ(grid->rowMinimumHeight(0), 15);
    EXPECT_EQ(grid->rowMinimumHeight(2), 7);
    EXPECT_EQ(grid->horizontalSpacing(), 8);
}

TEST(WidgetScaling, FormSpacingIsRecordedAndScaledFromTheRecord)
{
    QWidget window;
    auto* form = new QFormLayout(&window);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(0);

    // Both spacings are stored, even the zero one. 4×1.5 = 6, and 0 stays 0 at any scale.
    scaleLayout(form, 1.5);
    EXPECT_EQ(form->property("HSpacingScaled").toInt(), 4);
    EXPECT_EQ(form->property("VSpacingScaled").toInt(), 0);
    EXPECT_EQ(form->horizontalSpacing(), 6);
    EXPECT_EQ(form->verticalSpacing(), 0);

    // 4×2 = 8 and 4×1 = 4, both taken from the stored 4 rather than the current value.
    scaleLayout(form, 2.0);
    EXPECT_EQ(form->horizontalSpacing(), 8);
    scaleLayout(form, 1.0);
    EXPECT_EQ(form->horizontalSpacing(), 4);
}

TEST(WidgetScaling, FollowsTheInstalledStylesScale)
{
    // The installed style's scale is set to 2 so that scaleWidgetToStyle doubles 10×12 to 20×24
    // without an explicit factor.
    applyStyle(createStyle(QStringLiteral("ModernStyle")), 1.0);
    auto* style = qobject_cast<OrvelStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    style->setScale(2.0);

    QWidget widget;
    widget.setMinimumSize(10, 12);
    scaleWidgetToStyle(&widget, true);
    EXPECT_EQ(widget.minimumSize(), QSize(20, 24));

    // A plain QObject carries the FontSizeScaled record. The first call stores 12 there and sets
    // the application font to 12×2 = 24 pixels.
    QObject application;
    applyFontSizeScaled(&application);
    EXPECT_EQ(application.property("FontSizeScaled").toInt(), 12);
    EXPECT_EQ(QApplication::font().pixelSize(), 24);
    // Overwriting the record to 10 shows that the size comes from the property: 10×1.5 = 15, not
    // 24×1.5.
    application.setProperty("FontSizeScaled", 10);
    style->setScale(1.5);
    applyFontSizeScaled(&application);
    EXPECT_EQ(QApplication::font().pixelSize(), 15);

    // Returns the shared style and the application font to scale 1 for any test that runs after
    // this one.
    style->setScale(1.0);
    applyFontSizeScaled(&application);
}

TEST(FakeDisabled, MarkedSubtreeIsDrawnEnabledUnlessDisabledOnItsOwn)
{
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* button = new QPushButton(panel);
    // An enabled, unmarked button is not fake disabled, and a null widget gives false.
    EXPECT_FALSE(isFakeDisabled(button));
    EXPECT_FALSE(isFakeDisabled(nullptr));

    // Marking the panel and disabling it makes the button, disabled only through its parent, count
    // as fake disabled.
    panel->setProperty("FakeDisabled", true);
    panel->setEnabled(false);
    EXPECT_TRUE(isFakeDisabled(button));

    button->setEnabled(false);  // disabled explicitly, without the mark
    // Once the button is disabled by itself, the marked ancestor no longer makes it fake disabled.
    EXPECT_FALSE(isFakeDisabled(button));
}

}  // namespace
