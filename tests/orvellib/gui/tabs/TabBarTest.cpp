// The library's tab bar: its per-tab records and blinking tab through moves,
// inserts and removals; the blink colour; animated icons; tab sizes; close
// buttons; and the tab widget over it.

#include "orvellib/gui/tabs/TabBar.h"
#include "orvellib/gui/tabs/Movie.h"
#include "orvellib/gui/tabs/TabWidget.h"

#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/OrvelStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

using namespace Orvel::GUI;

// Five tabs "0" to "4", each animated by a movie of the same name.
class TabRecords : public ::testing::Test {
protected:
    // Also called per case by the records test after every tab is removed, which re-adds five tabs
    // and reattaches the same movies.
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i) {
            bar.addTab(QString::number(i));
            movies[i].setObjectName(QString::number(i));
            bar.setTabMovie(i, &movies[i]);
        }
    }

    // The movie of every tab by name, "-" for a tab without one.
    QString records() const
    {
        // With the five SetUp tabs untouched this yields "0 1 2 3 4"; an inserted tab, which has
        // no movie, shows as "-".
        QStringList names;
        for (int i = 0; i < bar.count(); ++i)
            names << (bar.tabMovie(i) ? bar.tabMovie(i)->objectName() : QStringLiteral("-"));
        return names.join(' ');
    }

    // The blink is driven by a QVariantAnimation child of the bar; null means no blink is running.
    QVariantAnimation* animation() const { return bar.findChild<QVariantAnimation*>(); }

    // Starts a blink that stands still until the test moves it.
    void blink(int index)
    {
        bar.blinkTab(index);
        // Pausing stops the animation from changing colours or finishing by itself, so tests can
        // invoke the colour slot and emit finished by hand.
        animation()->pause();
    }

    std::array<Movie, 5> movies;
    // Declared after movies, so the bar is destroyed before the movies it points to.
    TabBar bar;
};

enum class TabOp { Move, Insert, Remove };

// a and b are the source and destination of a move. For an insert or removal, a is the index and b
// is unused. A blinkAfter of -1 means no tab blinks.
struct RecordCase {
    const char* name;
    int blinking;
    TabOp op;
    int a;
    int b;
    const char* records;
    int blinkAfter;
};

// Worked case: blinking 2 with a move from 0 to 4 gives "1 2 3 4 0", so the blinking tab, movie
// "2", now sits at 1. An insert at index 2 pushes the blinking tab to 3, while an insert at 3
// leaves it at 2.
TEST_F(TabRecords, RecordsAndBlinkingTabFollowTheTabs)
{
    const RecordCase cases[] = {
        {"the blinking tab moved right", 2, TabOp::Move, 2, 3, "0 1 3 2 4", 3},
        {"the blinking tab moved left", 3, TabOp::Move, 3, 2, "0 1 3 2 4", 2},
        {"a move in front of the blinking tab", 2, TabOp::Move, 0, 1, "1 0 2 3 4", 2},
        {"a move from before to after it", 2, TabOp::Move, 0, 4, "1 2 3 4 0", 1},
        {"a move from after to before it", 2, TabOp::Move, 4, 0, "4 0 1 2 3", 3},
        {"the blinking tab moved far", 1, TabOp::Move, 1, 4, "0 2 3 4 1", 4},
        {"a move behind it", 1, TabOp::Move, 2, 4, "0 1 3 4 2", 1},
        {"an insert before it", 2, TabOp::Insert, 0, 0, "- 0 1 2 3 4", 3},
        {"an insert at it", 2, TabOp::Insert, 2, 0, "0 1 - 2 3 4", 3},
        {"an insert after it", 2, TabOp::Insert, 3, 0, "0 1 2 - 3 4", 2},
        {"the blinking tab removed", 2, TabOp::Remove, 2, 0, "0 1 3 4", -1},
        {"a removal before it", 2, TabOp::Remove, 0, 0, "1 2 3 4", 1},
        {"a removal after it", 2, TabOp::Remove, 4, 0, "0 1 2 3", 2},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing every tab and rerunning SetUp gives each case the same five tabs.
        while (bar.count() > 0)
            bar.removeTab(0);
        SetUp();
        blink(c.blinking);
        switch (c.op) {
        case TabOp::Move:
            bar.moveTab(c.a, c.b);
            break;
        case TabOp::Insert:
            bar.insertTab(c.a, QStringLiteral("new"));
            break;
        case TabOp::Remove:
            bar.removeTab(c.a);
            break;
        }
        EXPECT_EQ(records().toStdString(), c.records);
        EXPECT_EQ(bar.blinkingTab(), c.blinkAfter);
        bar.blinkTab(-1);  // ends the blink
    }
}

// The colour is stored in ActiveTabColor only while the current tab is the blinking one; otherwise
// the property is an invalid QVariant.
TEST_F(TabRecords, BlinkColourOnlyWhileTheBlinkingTabIsCurrent)
{
    bar.show();
    blink(1);
    const QVariant none;
    auto colourChange = [this](const QColor& colour) {
        // The slot is reached by name through the meta-object, as the animation's signal would
        // reach it.
        QMetaObject::invokeMethod(&bar, "On_BlickColorChanged", Q_ARG(QColor, colour));
        return bar.property("ActiveTabColor");
    };
    EXPECT_EQ(colourChange(Qt::red), none);  // tab 0 is current
    bar.setCurrentIndex(1);
    EXPECT_EQ(colourChange(Qt::red), QVariant(QColor(Qt::red)));
    bar.setCurrentIndex(2);
    EXPECT_EQ(colourChange(Qt::blue), none);
    bar.setCurrentIndex(1);
    EXPECT_EQ(colourChange(Qt::green), QVariant(QColor(Qt::green)));

    // The end of the animation removes the colour and the animation.
    emit animation()->finished();
    EXPECT_EQ(bar.property("ActiveTabColor"), none);
    EXPECT_EQ(bar.blinkingTab(), -1);
    // Processing DeferredDelete completes the animation's deferred deletion, so the child lookup
    // then finds nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(animation(), nullptr);
}

// While hidden, a colour change with current tab 3 and blinking tab 0 would otherwise clear the
// property; the bar keeps red instead.
TEST_F(TabRecords, HiddenBarKeepsItsColour)
{
    bar.show();
    blink(0);
    QMetaObject::invokeMethod(&bar, "On_BlickColorChanged", Q_ARG(QColor, QColor(Qt::red)));
    bar.hide();
    bar.setCurrentIndex(3);
    QMetaObject::invokeMethod(&bar, "On_BlickColorChanged", Q_ARG(QColor, QColor(Qt::blue)));
    EXPECT_EQ(bar.property("ActiveTabColor"), QVariant(QColor(Qt::red)));
}

TEST_F(TabRecords, MovieFrameUpdatesOnlyItsOwnTabs)
{
    // A one-frame PNG written to memory gives the Movie a readable frame without touching any
    // file.
    QImage frame(8, 8, QImage::Format_ARGB32);
    frame.fill(Qt::red);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    frame.save(&out, "PNG");
    QBuffer in(&png);
    Movie animated;
    animated.setDevice(&in);
    animated.jumpToFrame(0);
    ASSERT_FALSE(animated.currentPixmap().isNull());

    // One movie serves tabs 1 and 3, so a single frame change must set both icons and leave tabs 0
    // and 2 alone.
    bar.setTabMovie(1, &animated);
    bar.setTabMovie(3, &animated);
    {
        // A movie destroyed before the frame leaves its tab alone.
        Movie gone;
        bar.setTabMovie(4, &gone);
    }
    emit animated.frameChanged(0);
    for (int i = 0; i < bar.count(); ++i)
        EXPECT_EQ(bar.tabIcon(i).isNull(), i != 1 && i != 3) << i;
    // The destroyed movie's tab no longer reports it.
    EXPECT_EQ(bar.tabMovie(4), nullptr);
}

// What a tab bar asked its style to size.
struct AskedTab {
    QString text;
    QSize size;
    // Measured with the option's own font metrics, so it shows whether the bar asked in bold.
    int textAdvance;  // in the font the option carries
};

// A style of the family that records what a tab bar asks it to size, with a
// tab spacing small enough for the bar's own minimum to show.
template <typename Base>
class RecordingStyle : public Base {
public:
    // Only CT_TabBarTab queries are recorded; for that type the option is cast as a
    // QStyleOptionTab.
    QSize sizeFromContents(QStyle::ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        if (type == QStyle::CT_TabBarTab) {
            const auto* tab = static_cast<const QStyleOptionTab*>(option);
            asked.push_back({tab->text, size, tab->fontMetrics.horizontalAdvance(tab->text)});
        }
        return Base::sizeFromContents(type, option, size, widget);
    }
    int pixelMetric(QStyle::PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == QStyle::PM_TabBarTabHSpace)
            return 10;
        return Base::pixelMetric(metric, option, widget);
    }

    // Mutable because the const overrides append to it.
    mutable std::vector<AskedTab> asked;
};

// Clearing QPixmapCache keeps pixmaps drawn at an earlier scale from being reused. QApplication
// takes ownership of the style and deletes it when the next one is set, so the returned pointer
// lasts only until then.
template <typename Style>
Style* installStyle(double scale)
{
    auto* style = new Style;
    style->setScale(scale);
    QPixmapCache::clear();
    QApplication::setStyle(style);
    return style;
}

class TabSize : public ::testing::Test {
protected:
    // Puts Fusion back so later tests are not measured by a recording style at a changed scale.
    void TearDown() override { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    // The advance of the text in the bar's font, bold or not.
    static int advance(const TabBar& bar, const QString& text, bool bold)
    {
        QFont font = bar.font();
        if (bold)
            font.setWeight(QFont::Bold);
        return QFontMetrics(font).horizontalAdvance(text);
    }
};

struct BoldCase {
    const char* name;
    bool modern;
    QTabBar::Shape shape;
    bool currentBold;
    bool otherBold;
};

// The modern style sizes both tabs in bold for either shape. The classic style makes only the
// current tab bold, and only for the triangular shape; for the rounded shape no tab is bold.
TEST_F(TabSize, BoldTabs)
{
    const BoldCase cases[] = {
        {"modern, rounded", true, QTabBar::RoundedNorth, true, true},
        {"modern, triangular", true, QTabBar::TriangularNorth, true, true},
        {"classic, triangular", false, QTabBar::TriangularNorth, true, false},
        {"classic, rounded", false, QTabBar::RoundedNorth, false, false},
    };
    const QString current = QStringLiteral("Current tab text");
    const QString other = QStringLiteral("Other tab text");
    for (const BoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AskedTab>* asked;
        if (c.modern)
            asked = &installStyle<RecordingStyle<Orvel::Style::ModernStyle>>(1.0)->asked;
        else
            asked = &installStyle<RecordingStyle<Orvel::Style::OrvelStyle>>(1.0)->asked;
        TabBar bar;
        bar.setShape(c.shape);
        bar.addTab(current);
        bar.addTab(other);
        // Laying the tabs out measures every tab; the last question is the
        // one for the tab asked for.
        bar.tabSizeHint(0);
        ASSERT_EQ(asked->back().text, current);
        EXPECT_EQ(asked->back().textAdvance, advance(bar, current, c.currentBold));
        bar.tabSizeHint(1);
        ASSERT_EQ(asked->back().text, other);
        EXPECT_EQ(asked->back().textAdvance, advance(bar, other, c.otherBold));
        // Bold text is wider: the check above tells the two apart.
        ASSERT_NE(advance(bar, current, true), advance(bar, current, false));
    }
}

// At scale 2, p is 8, which exceeds the half spacing of 5 on each side, so the plain text gets 8 +
// 8 = 16 pixels of room.
TEST_F(TabSize, ScaledSpaceAroundThePlainText)
{
    auto* style = installStyle<RecordingStyle<Orvel::Style::OrvelStyle>>(2.0);
    TabBar bar;
    const QString text = QStringLiteral("Text");
    bar.addTab(text);
    bar.tabSizeHint(0);
    ASSERT_FALSE(style->asked.empty());
    const QFontMetrics metrics(bar.font());
    EXPECT_EQ(style->asked.back().size.width(), metrics.size(Qt::TextShowMnemonic, text).width() + 16);
}

struct SpaceCase {
    const char* name;
    QTabBar::Shape shape;
    bool icon;
    bool closeButton;
};

// At scale 1 (p = 4) with a tab spacing of 10 (half of it below p + a
// button), the room around the text: p on a side without a button, the
// button and p on either side of it, p and the icon before the text.
TEST_F(TabSize, SpaceAroundIconsAndButtons)
{
    auto* style = installStyle<RecordingStyle<Orvel::Style::OrvelStyle>>(1.0);
    const SpaceCase cases[] = {
        {"plain", QTabBar::RoundedNorth, false, false},       {"icon", QTabBar::RoundedNorth, true, false},
        {"close button", QTabBar::RoundedNorth, false, true}, {"both", QTabBar::RoundedNorth, true, true},
        {"both, vertical", QTabBar::RoundedWest, true, true},
    };
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    const QString text = QStringLiteral("Tab");
    for (const SpaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TabBar bar;
        bar.setShape(c.shape);
        bar.setTabsClosable(c.closeButton);
        bar.setIconSize(QSize(16, 16));
        bar.addTab(c.icon ? QIcon(pixmap) : QIcon(), text);
        bar.tabSizeHint(0);
        ASSERT_FALSE(style->asked.empty());

        const bool vertical = c.shape == QTabBar::RoundedWest;
        // The button exists only when tabs are closable; its extent is measured along the tab's
        // text direction.
        const QWidget* button = bar.tabButton(0, QTabBar::RightSide);
        const int buttonExtent = button ? (vertical ? button->height() : button->width()) : 0;
        // The icon case gives 4 + 4 + 16 = 24 on the left. The plain case gives 4 on each side,
        // which the half spacing raises to 5, for a total of 10.
        const int left = 4 + (c.icon ? 4 + 16 : 0);
        const int right = c.closeButton ? buttonExtent + 8 : 4;
        // Half the tab spacing of 10, that is 5, is the least room on each side.
        const int extent = std::max(5, left) + std::max(5, right);
        const int textWidth = QFontMetrics(bar.font()).size(Qt::TextShowMnemonic, text).width();
        const QSize asked = style->asked.back().size;
        EXPECT_EQ(vertical ? asked.height() : asked.width(), textWidth + extent);
    }
}

// Clicking tab 4's button emits both close signals with index 4.
TEST(TabBarButtons, CloseButtonReportsItsTab)
{
    TabBar bar;
    bar.setTabsClosable(true);
    for (int i = 0; i < 6; ++i)
        bar.addTab(QString::number(i));
    std::vector<int> requested;
    std::vector<int> clicked;
    QObject::connect(&bar, &QTabBar::tabCloseRequested, [&](int i) { requested.push_back(i); });
    QObject::connect(&bar, &TabBar::tabCloseClicked, [&](int i) { clicked.push_back(i); });
    auto* button = qobject_cast<QAbstractButton*>(bar.tabButton(4, QTabBar::RightSide));
    ASSERT_TRUE(button);
    button->click();
    EXPECT_EQ(requested, std::vector<int> {4});
    EXPECT_EQ(clicked, std::vector<int> {4});
    // Not from a tab's button: nothing.
    QMetaObject::invokeMethod(&bar, "_q_closeTab");
    EXPECT_EQ(requested.size(), 1u);
}

// The widget's bar is the library bar. setDragableTabs switches its movable flag, and the close
// signal from a tab's button is forwarded with the tab's index.
TEST(TabWidget, DragableTabsReachItsBar)
{
    TabWidget widget;
    widget.addTab(new QWidget, "one");
    widget.addTab(new QWidget, "two");
    EXPECT_EQ(widget.tabBar(), widget.libraryTabBar());
    EXPECT_FALSE(widget.tabBar()->isMovable());
    widget.setDragableTabs(true);
    EXPECT_TRUE(widget.tabBar()->isMovable());
    // Setting the widget's property by name must reach the bar's own dragableTabs property, just
    // as the setter call above does.
    widget.setProperty("dragableTabs", false);
    EXPECT_FALSE(widget.libraryTabBar()->property("dragableTabs").toBool());

    std::vector<int> closed;
    QObject::connect(&widget, &TabWidget::tabCloseClicked, [&](int i) { closed.push_back(i); });
    widget.setTabsClosable(true);
    qobject_cast<QAbstractButton*>(widget.tabBar()->tabButton(1, QTabBar::RightSide))->click();
    EXPECT_EQ(closed, std::vector<int> {1});
}

}  // namespace
