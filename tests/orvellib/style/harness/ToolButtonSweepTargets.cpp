/*
 * Builds tool-button sweep targets that each draw for a dedicated widget arrangement: a button
 * inside a tab bar, standalone buttons given a shape property and true flags, and a button inside
 * a widget shaped as a top bar. Each target's draw lambda holds its widgets through a shared_ptr,
 * so every copy of the target draws for the same widgets, made once. When the sweep passes a
 * widget, the target mirrors that widget window's enabled state and fake-disabled marker onto its
 * own root, then draws through drawComplex for its own button.
 */
#include "tests/orvellib/style/harness/StyleSweep.h"

#include "orvellib/style/WidgetProperties.h"

#include <QPixmap>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QToolButton>

#include <memory>

namespace {

using namespace Orvel::Style;

// The widgets of one tool-button case: the root owns them, the button is the
// one drawn for.
struct CaseWidgets {
    std::unique_ptr<QWidget> root;
    QToolButton* button = nullptr;
};

using CaseFactory = CaseWidgets (*)();

// A target that draws for its own button whenever the sweep draws for a
// widget, enabled or fake-disabled as the sweep's widget is. The widgets are
// made on the first draw, when the application exists.
SweepTarget toolButtonCase(const char* name, CaseFactory makeWidgets, OptionFactory option)
{
    auto widgets = std::make_shared<CaseWidgets>();
    return {QString::fromLatin1(name), std::move(option),
            [widgets, makeWidgets](const QStyle& style, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) {
                if (!widgets->root)
                    *widgets = makeWidgets();
                if (widget) {
                    const QWidget* window = widget->window();
                    // The sweep disables and marks the window, not the button, so the state is
                    // read from the window.
                    widgets->root->setEnabled(window->isEnabled());
                    widgets->root->setProperty(WidgetProperty::fakeDisabled,
                                               window->property(WidgetProperty::fakeDisabled));
                }
                // Without a sweep widget, the draw passes null too, so the widget-less cases stay
                // widget-less.
                drawComplex(style, QStyle::CC_ToolButton, option, painter, widget ? widgets->button : nullptr);
            }};
}

CaseWidgets tabBarArrow()
{
    // The QTabBar pointer converts to the QWidget root; the button starts null and is set next.
    CaseWidgets w {std::make_unique<QTabBar>()};
    w.button = new QToolButton(w.root.get());
    w.button->setArrowType(Qt::LeftArrow);
    return w;
}

// A shaped button of its own, with properties set to true.
CaseWidgets shapedButton(const char* shape, std::initializer_list<const char*> properties)
{
    auto button = std::make_unique<QToolButton>();
    button->setProperty(WidgetProperty::shape, QString::fromLatin1(shape));
    for (const char* property : properties)
        button->setProperty(property, true);
    CaseWidgets w;
    // The raw pointer is taken before the move, and it stays valid because the root then owns the
    // same object.
    w.button = button.get();
    w.root = std::move(button);
    return w;
}

// A text-only "None" button that wraps its text (the glow's case).
CaseWidgets wrappingNone()
{
    CaseWidgets w = shapedButton(Shape::None, {});
    w.button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return w;
}

CaseWidgets pairedToolType()
{
    return shapedButton(
        Shape::ToolType,
        {WidgetProperty::learnPanelScrollButtons, WidgetProperty::layoutScrollButtons, WidgetProperty::left});
}

CaseWidgets filledAbout()
{
    CaseWidgets w = shapedButton(Shape::AboutButton, {});
    w.button->setAutoFillBackground(true);
    return w;
}

CaseWidgets onTopBar()
{
    CaseWidgets w {std::make_unique<QWidget>()};
    w.root->setProperty(WidgetProperty::shape, QString::fromLatin1(Shape::TopBar));
    w.button = new QToolButton(w.root.get());
    return w;
}

QIcon squareIcon()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::darkCyan);
    return QIcon(pixmap);
}

// activeSubControls always starts as the menu part; optionFor clears it in every state but hover
// and pressed.
OptionFactory toolButtonOption(Qt::ToolButtonStyle buttonStyle, bool icon, QStyle::SubControls subControls,
                               QStyleOptionToolButton::ToolButtonFeatures features)
{
    return makeOption<QStyleOptionToolButton>([=](QStyleOptionToolButton& o) {
        o.toolButtonStyle = buttonStyle;
        o.text = QStringLiteral("Tool text");
        if (icon)
            o.icon = squareIcon();
        o.subControls = subControls;
        o.activeSubControls = QStyle::SC_ToolButtonMenu;
        o.features = features;
        // optionFor adds these flags back after initFrom, so widget cases keep them too.
        o.state |= QStyle::State_AutoRaise | QStyle::State_Raised;
    });
}

}  // namespace

std::vector<SweepTarget> toolButtonTargets()
{
    using S = QStyle;
    using F = QStyleOptionToolButton;
    // Only the two menu-popup cases use both sub-controls, so the menu part's rectangle and
    // drawing are exercised there.
    const S::SubControls both = S::SC_ToolButton | S::SC_ToolButtonMenu;
    return {
        toolButtonCase("CC_ToolButton tab-bar arrow", tabBarArrow,
                       toolButtonOption(Qt::ToolButtonIconOnly, false, S::SC_ToolButton, F::None)),
        toolButtonCase("CC_ToolButton None text only", wrappingNone,
                       toolButtonOption(Qt::ToolButtonTextOnly, false, S::SC_ToolButton, F::HasMenu)),
        toolButtonCase("CC_ToolButton ToolType paired icon", pairedToolType,
                       toolButtonOption(Qt::ToolButtonTextUnderIcon, true, S::SC_ToolButton, F::HasMenu)),
        toolButtonCase("CC_ToolButton AboutButton menu", filledAbout,
                       toolButtonOption(Qt::ToolButtonTextUnderIcon, true, both, F::HasMenu | F::MenuButtonPopup)),
        toolButtonCase(
            "CC_ToolButton on a top bar", onTopBar,
            toolButtonOption(Qt::ToolButtonTextBesideIcon, true, both, F::HasMenu | F::MenuButtonPopup)),
    };
}
