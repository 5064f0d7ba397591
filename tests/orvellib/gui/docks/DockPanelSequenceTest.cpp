// Panels added to, closed in, hidden in, shown in and moved within a group:
// the visible panels, their tabs, the current panel and the group's state.
#include "DockFixtures.h"

#include "orvellib/gui/docks/DockPanel.h"
#include "orvellib/gui/docks/DockPanelGroup.h"
#include "orvellib/gui/docks/DockPanelGroupLayout.h"
#include "orvellib/gui/docks/LineDock.h"
#include "orvellib/gui/docks/LineDockLayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTabBar>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Orvel::GUI;

// For Add, AddHidden, Hide, Show and DestroyContent, a is a panel index. For CloseTab, Select and
// Move, a is a tab index, and b is the target tab of Move.
enum class Op {
    Add,             // group->addPanel(panel a)
    AddHidden,       // panel a hidden first, then added
    Hide,            // panel a's hide()
    Show,            // panel a's show()
    CloseTab,        // the group's close of tab a
    CloseCurrent,    // the header's close button
    Select,          // the user picks tab a
    Move,            // tab a is dragged to b
    DestroyContent,  // panel a's content widget is deleted
};

// The defaults of 0 let steps that ignore a or b leave them out. Even then, run() still reads
// panels[a] before it switches on the operation.
struct Step {
    Op op;
    int a = 0;
    int b = 0;
};

// One scenario and its expected end state: the visible panel titles, which must also be the tab
// texts, the current title, and how many hidden_by_close signals fired.
struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    QStringList visible;  // titles of the visible panels in tab order
    QString current;      // empty for none
    int closedSignals;
};

// Panels "A" to "D" in one group of a line dock in a shown window.
class PanelSequence : public ::testing::Test {
protected:
    void SetUp() override { rebuild(); }

    // A fresh window, group and panels.
    void rebuild()
    {
        // The old panel pointers are dropped before the previous window is replaced.
        panels.clear();
        closed = 0;
        window = std::make_unique<QWidget>();
        window->resize(300, 400);
        line = new LineDock(window.get());
        line->setGeometry(0, 0, 300, 400);
        group = new DockPanelGroup;
        line->addGroup(group);
        for (const char* title : {"A", "B", "C", "D"}) {
            DockPanel* panel = makePanel(group, title);
            // Counts hidden_by_close signals for the closedSignals check.
            QObject::connect(panel, &DockPanel::hidden_by_close, [this] { ++closed; });
            panels.push_back(panel);
        }
        window->show();
        settle();
    }

    DockPanelGroupLayout* layout() const { return group->panelLayout(); }
    QTabBar* bar() const { return layout()->headerTabBar(); }

    // Every step is followed by settle(), so queued calls and layout requests finish before the
    // next step or the checks.
    void run(const Step& step)
    {
        DockPanel* panel = panels.at(step.a);
        switch (step.op) {
        case Op::Add:
            group->addPanel(panel);
            break;
        case Op::AddHidden:
            panel->hide();
            group->addPanel(panel);
            break;
        case Op::Hide:
            panel->hide();
            break;
        case Op::Show:
            panel->show();
            break;
        case Op::CloseTab:
            // onCloseTab is private, so it is reached by name through the meta-object; step.a is a
            // visible tab index here.
            QMetaObject::invokeMethod(layout(), "onCloseTab", Q_ARG(int, step.a));
            break;
        case Op::CloseCurrent:
            QMetaObject::invokeMethod(layout(), "buttonCloseClick");
            break;
        case Op::Select:
            bar()->setCurrentIndex(step.a);
            break;
        case Op::Move:
            bar()->moveTab(step.a, step.b);
            break;
        case Op::DestroyContent:
            // Deletes the content widget while the panel still exists. The cases expect the panel
            // to leave the visible list and not come back on show().
            delete panel->contentWidget();
            break;
        }
        settle();
    }

    // The toggle action's text is the panel title, which makePanel also uses for the tab text.
    static QString title(const DockPanel* panel) { return panel->toggleViewAction()->text(); }

    std::unique_ptr<QWidget> window;
    LineDock* line = nullptr;
    DockPanelGroup* group = nullptr;
    std::vector<DockPanel*> panels;
    int closed = 0;
};

TEST_F(PanelSequence, TabsFollowThePanels)
{
    // In "closing both panels", the second CloseTab 0 closes B, which moved to tab 0 once A was
    // closed.
    const SequenceCase cases[] = {
        {"the first panel becomes current", {{Op::Add, 0}}, {"A"}, "A", 0},
        {"two panels", {{Op::Add, 0}, {Op::Add, 1}}, {"A", "B"}, "A", 0},
        {"a hidden panel gets no tab", {{Op::AddHidden, 0}, {Op::Add, 1}}, {"B"}, "B", 0},
        {"shown before the current tab", {{Op::AddHidden, 0}, {Op::Add, 1}, {Op::Show, 0}}, {"A", "B"}, "B", 0},
        {"closing the current tab makes the right neighbour current",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Add, 2}, {Op::CloseTab, 0}},
         {"B", "C"},
         "B",
         1},
        {"closing the last current tab makes the left neighbour current",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Add, 2}, {Op::Select, 2}, {Op::CloseTab, 2}},
         {"A", "B"},
         "B",
         1},
        {"hiding a panel before the current one",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Add, 2}, {Op::Select, 2}, {Op::Hide, 0}},
         {"B", "C"},
         "C",
         0},
        {"the close button closes the current panel",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Select, 1}, {Op::CloseCurrent}},
         {"A"},
         "A",
         1},
        {"closing the only panel", {{Op::Add, 0}, {Op::CloseCurrent}}, {}, "", 1},
        {"closing both panels", {{Op::Add, 0}, {Op::Add, 1}, {Op::CloseTab, 0}, {Op::CloseTab, 0}}, {}, "", 2},
        {"a tab index past the end closes nothing",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::CloseTab, 2}},
         {"A", "B"},
         "A",
         0},
        {"a shown panel returns to its place",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Add, 2}, {Op::Hide, 1}, {Op::Show, 1}},
         {"A", "B", "C"},
         "A",
         0},
        {"the current tab moved by one",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Add, 2}, {Op::Add, 3}, {Op::Select, 2}, {Op::Move, 2, 3}},
         {"A", "B", "D", "C"},
         "C",
         0},
        {"a tab moved past the current one",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Add, 2}, {Op::Add, 3}, {Op::Select, 1}, {Op::Move, 0, 3}},
         {"B", "C", "D", "A"},
         "B",
         0},
        {"a tab moved in front of the current one",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Add, 2}, {Op::Add, 3}, {Op::Select, 2}, {Op::Move, 3, 0}},
         {"D", "A", "B", "C"},
         "C",
         0},
        {"the current tab moved by three",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Add, 2}, {Op::Add, 3}, {Op::Move, 0, 3}},
         {"B", "C", "D", "A"},
         "A",
         0},
        {"a move behind the current tab leaves it",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Add, 2}, {Op::Add, 3}, {Op::Move, 1, 3}},
         {"A", "C", "D", "B"},
         "A",
         0},
        {"a moved panel keeps its new place when shown again",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Add, 2}, {Op::Move, 0, 2}, {Op::Hide, 0}, {Op::Show, 0}},
         {"B", "C", "A"},
         "C",
         0},
        {"a hidden panel between moved tabs keeps the tabs in step",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::Add, 2}, {Op::Add, 3}, {Op::Hide, 1}, {Op::Move, 0, 2}, {Op::Show, 1}},
         {"B", "C", "D", "A"},
         "A",
         0},
        {"the current panel's content is destroyed",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::DestroyContent, 0}},
         {"B"},
         "B",
         0},
        {"a panel without content stays hidden",
         {{Op::Add, 0}, {Op::Add, 1}, {Op::DestroyContent, 1}, {Op::Hide, 1}, {Op::Show, 1}},
         {"A"},
         "A",
         0},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilding for each case keeps the cases from seeing each other's panels.
        rebuild();
        for (const Step& step : c.steps)
            run(step);

        QStringList visible;
        for (const DockPanel* panel : layout()->visiblePanels())
            visible << title(panel);
        EXPECT_EQ(visible, c.visible);
        QStringList tabs;
        for (int i = 0; i < bar()->count(); ++i)
            tabs << bar()->tabText(i);
        EXPECT_EQ(tabs, c.visible);

        // currentVisibleIndex is -1 when no panel is visible; the expected current title is then
        // the empty string.
        const int current = layout()->currentVisibleIndex();
        EXPECT_EQ(current >= 0 ? visible.value(current) : QString(), c.current);
        if (current >= 0) {
            EXPECT_EQ(bar()->currentIndex(), current);
        }
        // Only the current panel's content is shown.
        for (const DockPanel* panel : panels) {
            if (QWidget* content = panel->contentWidget()) {
                EXPECT_EQ(content->isVisibleTo(group), title(panel) == c.current) << title(panel).toStdString();
            }
        }

        const int count = c.visible.size();
        // The tab bar is shown only when there are two or more panels. It lets mouse events
        // through when there is exactly one, and the whole group hides when none is left.
        EXPECT_EQ(bar()->isHidden(), count < 2);
        EXPECT_EQ(bar()->testAttribute(Qt::WA_TransparentForMouseEvents), count == 1);
        EXPECT_EQ(group->isHidden(), count == 0);
        EXPECT_EQ(closed, c.closedSignals);
    }
}

TEST_F(PanelSequence, ToggleActionFollowsTheUser)
{
    group->addPanel(panels[0]);
    group->addPanel(panels[1]);
    QAction* action = panels[1]->toggleViewAction();
    EXPECT_TRUE(action->isChecked());
    // Triggering the checked action hides the panel and leaves one visible panel; show() checks
    // the action again.
    action->trigger();
    EXPECT_FALSE(panels[1]->isVisible());
    EXPECT_EQ(layout()->visiblePanels().size(), 1);
    panels[1]->show();
    EXPECT_TRUE(action->isChecked());
    EXPECT_EQ(layout()->visiblePanels().size(), 2);
}

TEST_F(PanelSequence, MinimisedGroupKeepsItsHeaderOnly)
{
    group->addPanel(panels[0]);
    settle();
    QMetaObject::invokeMethod(layout(), "buttonMinimizeClick", Q_ARG(bool, true));
    // The slot follows the minimise button, which it does not press itself.
    EXPECT_EQ(group->maximumHeight(), QLAYOUTSIZE_MAX);
    auto* minimise = group->findChild<QAbstractButton*>("minimizeButton");
    ASSERT_TRUE(minimise);
    minimise->setChecked(true);
    settle();
    EXPECT_TRUE(layout()->isMinimised());
    // When minimised, the group is capped at the header height plus 2, and the content is hidden.
    EXPECT_EQ(group->maximumHeight(), layout()->headerHeight() + 2);
    EXPECT_FALSE(panels[0]->contentWidget()->isVisibleTo(group));
    // Picking a tab opens the group again.
    QMetaObject::invokeMethod(layout(), "currentTabChanged", Q_ARG(int, 0));
    EXPECT_TRUE(layout()->isMinimised());  // already current: nothing happens
    minimise->setChecked(false);
    settle();
    EXPECT_EQ(group->maximumHeight(), QLAYOUTSIZE_MAX);
    EXPECT_TRUE(panels[0]->contentWidget()->isVisibleTo(group));
}

// keeps and claims are set on the second group's panel. hidden is whether that group should be
// hidden while the first group's panel claims the line dock.
struct ClaimCase {
    const char* name;
    bool keeps;
    bool claims;
    bool hidden;
};

TEST(GroupVisibility, ClaimedLineDockHidesOtherGroups)
{
    const ClaimCase cases[] = {
        {"another group claims the line dock", false, false, true},
        {"a panel that keeps its group shown", true, false, false},
        {"a panel that claims the line dock itself", false, true, false},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* line = new LineDock(&window);
        auto* first = new DockPanelGroup;
        auto* second = new DockPanelGroup;
        line->addGroup(first);
        line->addGroup(second);
        DockPanel* claiming = makePanel(first, "Claims");
        // The first group's panel claims the line dock before the second group gets its panel.
        claiming->setClaimsLineDock(true);
        first->addPanel(claiming);
        DockPanel* other = makePanel(second, "Other");
        other->setKeepsGroupShown(c.keeps);
        other->setClaimsLineDock(c.claims);
        second->addPanel(other);
        EXPECT_EQ(second->isHidden(), c.hidden);
        EXPECT_FALSE(first->isHidden());
        EXPECT_FALSE(line->isHidden());

        // Showing the panel again adds no second tab; once the claim is
        // gone, the group is shown.
        claiming->hide();
        other->show();
        // other was never hidden, so show() must not add another tab.
        EXPECT_EQ(second->panelLayout()->headerTabBar()->count(), 1);
        EXPECT_FALSE(second->isHidden());
    }
}

}  // namespace

namespace {

TEST_F(PanelSequence, HidingAPanelEndsTheGroupsBlink)
{
    group->addPanel(panels[0]);
    group->addPanel(panels[1]);
    // blink() creates a QVariantAnimation as a child of the group. Pausing it lets the test feed
    // colours itself through the private slot.
    group->blink();
    auto* animation = group->findChild<QVariantAnimation*>();
    ASSERT_TRUE(animation);
    animation->pause();
    QMetaObject::invokeMethod(group, "On_BlickColorChanged", Q_ARG(QColor, QColor(Qt::red)));
    EXPECT_EQ(group->headerBlinkColor(), QColor(Qt::red));

    panels[1]->hide();
    // Hiding a panel clears the blink colour, and the animation goes through a deferred delete,
    // which the following send completes.
    EXPECT_FALSE(group->headerBlinkColor().isValid());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(group->findChild<QVariantAnimation*>(), nullptr);
}

TEST_F(PanelSequence, HiddenGroupTakesNoBlinkColour)
{
    group->addPanel(panels[0]);
    group->blink();
    group->findChild<QVariantAnimation*>()->pause();
    // While the window is hidden, the colour change is ignored.
    window->hide();
    QMetaObject::invokeMethod(group, "On_BlickColorChanged", Q_ARG(QColor, QColor(Qt::red)));
    EXPECT_NE(group->headerBlinkColor(), QColor(Qt::red));
}

// Three groups of 100 pixels in a line dock 150 pixels high.
class ScrolledLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 150);
        line = new LineDock(&window);
        line->setGeometry(0, 0, 200, 150);
        for (int i = 0; i < 3; ++i) {
            auto* group = new DockPanelGroup;
            line->addGroup(group);
            // Each group gets two panels so that its tab bar has a second tab to switch to below.
            group->addPanel(makePanel(group, QString::number(i), QSize(150, 100)));
            group->addPanel(makePanel(group, QString::number(i) + "b", QSize(150, 100)));
            groups.push_back(group);
        }
        window.show();
        settle();
    }

    QScrollBar* bar() const { return line->lineLayout()->verticalScrollBar(); }

    QWidget window;
    LineDock* line = nullptr;
    std::vector<DockPanelGroup*> groups;
};

TEST_F(ScrolledLine, GroupsAreBroughtIntoView)
{
    ASSERT_FALSE(bar()->isHidden());
    const int view = line->height();

    // A blinking group below the view is scrolled up to the view's bottom.
    groups[2]->blink();
    groups[2]->findChild<QVariantAnimation*>()->pause();
    EXPECT_EQ(bar()->value(), bar()->maximum());
    EXPECT_EQ(groups[2]->geometry().bottom(), view - 1);
    EXPECT_EQ(groups[0]->geometry().top(), -bar()->value());

    // A group above the view whose tab changes comes down to the view's top.
    groups[0]->panelLayout()->headerTabBar()->setCurrentIndex(1);
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_EQ(groups[0]->geometry().top(), 0);

    // A group in view stays where it is.
    groups[0]->panelLayout()->headerTabBar()->setCurrentIndex(0);
    EXPECT_EQ(bar()->value(), 0);

    // Scrolling by hand moves the groups.
    bar()->setValue(40);
    EXPECT_EQ(groups[0]->geometry().top(), -40);
}

}  // namespace
