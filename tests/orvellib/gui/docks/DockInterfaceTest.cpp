// The signals, slots and properties of the dock and tab classes are part of
// the library's interface: names, parameter types and names, access, order.
#include "orvellib/gui/docks/DockList.h"
#include "orvellib/gui/docks/DockPanel.h"
#include "orvellib/gui/docks/DockPanelGroup.h"
#include "orvellib/gui/docks/DockPanelGroupLayout.h"
#include "orvellib/gui/docks/FloatingDock.h"
#include "orvellib/gui/docks/LineDockLayout.h"
#include "orvellib/gui/tabs/Movie.h"
#include "orvellib/gui/tabs/TabBar.h"
#include "orvellib/gui/tabs/TabWidget.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Orvel::GUI;

// One method as "<kind> <access> <signature> <parameter names>".
std::string describe(const QMetaMethod& method)
{
    // Anything that is not a signal is written as a slot; ownMethods passes only signals and slots
    // here. Protected methods are written as public.
    const char* kind = method.methodType() == QMetaMethod::Signal ? "signal" : "slot";
    const char* access = method.access() == QMetaMethod::Private ? "private" : "public";
    std::string text = std::string(kind) + " " + access + " " + method.methodSignature().toStdString();
    // Empty parameter names (unnamed in the declaration) are left out, so
    // "onChildGroupTabChanged(int)" has no name after it.
    for (const QByteArray& name : method.parameterNames()) {
        if (!name.isEmpty())
            text += " " + name.toStdString();
    }
    return text;
}

std::vector<std::string> ownMethods(const QMetaObject& meta)
{
    std::vector<std::string> methods;
    // Starting at methodOffset lists only the methods this class declares itself, in declaration
    // order, and no inherited ones.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal || method.methodType() == QMetaMethod::Slot)
            methods.push_back(describe(method));
    }
    return methods;
}

// Holds the expected superclass name and the class's own signals and slots, each written as
// describe() writes it.
struct ClassInterface {
    const QMetaObject* meta;
    const char* superClass;
    std::vector<std::string> methods;
};

TEST(DockInterface, SignalsAndSlotsInOrder)
{
    // The strings are compared letter for letter, so every parameter name and spelling must match
    // the declarations exactly.
    const ClassInterface classes[] = {
        {&DockList::staticMetaObject,
         "QObject",
         {"slot public comeToMe()",
          "slot public updateDockZone(QPoint,fDockType,fDockArea) cusorPos dockType areas"}},
        {&BaseDock::staticMetaObject, "QWidget", {}},
        {&LineDock::staticMetaObject, "Orvel::GUI::BaseDock", {}},
        {&FloatingDock::staticMetaObject,
         "Orvel::GUI::LineDock",
         {"signal public showDockZone(QPoint,fDockType,fDockArea) cursorPos dockType areas",
          "signal public takeMe()", "slot public adjustSize()",
          "slot public onParentStateChanged(Qt::WindowStates)"}},
        {&DockPanelGroup::staticMetaObject,
         "Orvel::GUI::BaseDock",
         {"signal public currentChanged(int) index", "signal public scrollGroup()", "signal public forcePushing()",
          "slot public On_BlickColorFinished()", "slot private On_BlickColorChanged(QColor) value"}},
        {&LineDockLayout::staticMetaObject,
         "QLayout",
         {"signal public FloatingDockAdjustSize()", "signal public scrollToWidget(const QWidget*)",
          "slot private onValueChanged(int) value", "slot private onChildGroupTabChanged(int)",
          "slot private onScrollToWidget(const QWidget*)", "slot private onShowScrollBar()",
          "slot private onScrollGroup()"}},
        {&DockPanelGroupLayout::staticMetaObject,
         "QLayout",
         {"signal public currentChanged(int) index", "slot private currentTabChanged(int) visibleIndex",
          "slot private tabMoved(int,int) from to", "slot private onCloseTab(int) visibleIndex",
          "slot private buttonCloseClick()", "slot private buttonMinimizeClick(bool) checked",
          "slot private buttonMenuClick()", "slot private buttonPinnedClick(bool) checked"}},
        {&DockPanel::staticMetaObject,
         "QObject",
         {"signal public hidden_by_close()", "slot public show()", "slot public hide()",
          "slot public hide_by_close()", "slot public setVisible(bool) visible",
          "slot public setPinned(bool) pinned"}},
        {&Movie::staticMetaObject, "QMovie", {}},
        {&TabBar::staticMetaObject,
         "QTabBar",
         {"signal public contextMenuClicked(QPoint) pos", "signal public tabCloseClicked(int) index",
          "slot private onNextAnimationFrame()", "slot private onTabMoved(int,int) from to",
          "slot private _q_closeTab()", "slot private onCurrentChanged(int) index",
          "slot private tabSizeHint(int,QString,QIcon) index text icon",
          "slot private On_BlickColorChanged(QColor) value", "slot private On_BlickColorFinished()"}},
        {&TabWidget::staticMetaObject,
         "QTabWidget",
         {"signal public contextMenuClicked(QPoint) pos", "signal public tabCloseClicked(int) index"}},
    };
    for (const ClassInterface& c : classes) {
        SCOPED_TRACE(c.meta->className());
        // The superclass is checked by its fully qualified name, for example
        // "Orvel::GUI::BaseDock".
        EXPECT_STREQ(c.meta->superClass()->className(), c.superClass);
        // Comparing whole vectors checks the count and the order as well as each entry.
        EXPECT_EQ(ownMethods(*c.meta), c.methods);
    }
}

TEST(DockInterface, TabSizeSlotAnswersWithASize)
{
    const QMetaObject& meta = TabBar::staticMetaObject;
    // indexOfSlot takes the normalised signature; the slot must return a QSize.
    const QMetaMethod slot = meta.method(meta.indexOfSlot("tabSizeHint(int,QString,QIcon)"));
    EXPECT_EQ(slot.returnType(), QMetaType::QSize);
}

TEST(DockInterface, PropertiesAreFullyDeclared)
{
    struct Property {
        const QMetaObject* meta;
        const char* name;
    };
    const Property properties[] = {
        {&TabBar::staticMetaObject, "dragableTabs"},
        {&TabBar::staticMetaObject, "usesContextMenuButton"},
        {&TabWidget::staticMetaObject, "dragableTabs"},
    };
    for (const Property& p : properties) {
        SCOPED_TRACE(std::string(p.meta->className()) + "::" + p.name);
        const int index = p.meta->indexOfProperty(p.name);
        // An index below propertyOffset would mean the property is inherited rather than declared
        // here, and -1 (not found) fails as well.
        ASSERT_GE(index, p.meta->propertyOffset());
        const QMetaProperty property = p.meta->property(index);
        // Each property must be a bool with READ and WRITE, and must keep the DESIGNABLE,
        // SCRIPTABLE and STORED flags.
        EXPECT_EQ(property.type(), QVariant::Bool);
        EXPECT_TRUE(property.isReadable());
        EXPECT_TRUE(property.isWritable());
        EXPECT_TRUE(property.isDesignable());
        EXPECT_TRUE(property.isScriptable());
        EXPECT_TRUE(property.isStored());
    }
    // The tab bar's two properties come in this order.
    const QMetaObject& bar = TabBar::staticMetaObject;
    // Checks the declaration order of the tab bar's two properties.
    EXPECT_STREQ(bar.property(bar.propertyOffset()).name(), "dragableTabs");
    EXPECT_STREQ(bar.property(bar.propertyOffset() + 1).name(), "usesContextMenuButton");
}

}  // namespace
