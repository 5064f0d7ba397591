/*
 * Holds the single widget changes that the style levels' polish and unpolish combine. The hover
 * predicates build on one another: losesHoverOnUnpolish is the classic set minus QToolButton, and
 * the modern set adds tree and list views. Watching and unwatching progress bars, and the two
 * background roles, are meant to be called in pairs.
 */
#include "orvellib/style/polish/PolishSteps.h"

#include "orvellib/style/resources/IconByPrefix.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/WidgetProperties.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QListView>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QSplitterHandle>
#include <QTabBar>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QTreeView>

namespace Orvel::Style::PolishSteps {
namespace {

bool isHoverClassWithoutToolButton(const QWidget* widget)
{
    return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QGroupBox*>(widget)
        || qobject_cast<const QSplitterHandle*>(widget) || qobject_cast<const QTabBar*>(widget)
        || qobject_cast<const QScrollBar*>(widget) || qobject_cast<const QSlider*>(widget)
        || qobject_cast<const QSizeGrip*>(widget) || qobject_cast<const QCheckBox*>(widget)
        || qobject_cast<const QRadioButton*>(widget);
}

}  // namespace

void applyTopBar(QWidget* widget, const QColor& window, bool whiteText)
{
    // Clears the margins and frame, sets Window in every colour group, and turns on auto-fill so
    // that colour is painted.
    widget->setContentsMargins(0, 0, 0, 0);
    if (auto* frame = qobject_cast<QFrame*>(widget)) {
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Plain);
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, window);
    if (whiteText)
        palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void applyButtonIcon(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button)
        return;
    const QString name = button->property(WidgetProperty::icon).toString();
    // Buttons without the icon property are left alone, and an icon already set is kept.
    if (name.isEmpty())
        return;
    const QSize size = button->property(WidgetProperty::iconSize).toSize();
    if (button->icon().isNull())
        button->setIcon(iconByPrefix(name, size));
    if (button->icon().isNull() || shapeOf(button).isEmpty())
        return;
    // An unset iconSize property reads as an invalid size, so the icon's own size, at most
    // 512×512, is used instead; a property of 24×24 is used as given. The size is only changed
    // when the button has a shape.
    const bool explicitSize = size.width() >= 1 && size.height() >= 1;
    button->setIconSize(explicitSize ? size : button->icon().actualSize(QSize(512, 512)));
}

bool isClassNameWidget(const QWidget* widget)
{
    // These classes are matched by name through QObject::inherits.
    return widget->inherits("QWorkspaceTitleBar") || widget->inherits("QDockSeparator")
        || widget->inherits("QDockWidgetSeparator") || widget->inherits("Q3DockWindowResizeHandle");
}

bool isClassicHoverWidget(const QWidget* widget)
{
    return isHoverClassWithoutToolButton(widget) || qobject_cast<const QToolButton*>(widget)
        || isClassNameWidget(widget);
}

bool isModernHoverWidget(const QWidget* widget)
{
    return isClassicHoverWidget(widget) || qobject_cast<const QTreeView*>(widget)
        || qobject_cast<const QListView*>(widget);
}

bool losesHoverOnUnpolish(const QWidget* widget)
{
    return isHoverClassWithoutToolButton(widget) || isClassNameWidget(widget);
}

void setBarBackgroundRole(QWidget* widget, int role, bool toolBoxes)
{
    // A widget whose parent is a tool bar counts as well; tool boxes count only when toolBoxes is
    // set.
    const bool bar = qobject_cast<QMenuBar*>(widget) || qobject_cast<QToolBar*>(widget)
        || qobject_cast<QToolBar*>(widget->parent()) || (toolBoxes && qobject_cast<QToolBox*>(widget));
    if (bar)
        widget->setBackgroundRole(QPalette::ColorRole(role));
}

void watchProgressBar(QWidget* widget, QObject* filter)
{
    if (qobject_cast<QProgressBar*>(widget))
        widget->installEventFilter(filter);
}

void unwatchProgressBar(QWidget* widget, QObject* filter)
{
    if (qobject_cast<QProgressBar*>(widget))
        widget->removeEventFilter(filter);
}

void setFontWeight(QWidget* widget, int weight)
{
    // Starts from the widget's current font, so only the weight changes.
    QFont font = widget->font();
    font.setWeight(weight);
    widget->setFont(font);
}

void useBaseAsWindow(QWidget* widget)
{
    QPalette palette = widget->palette();
    // Base is read from the palette's current colour group and used as Window in all three groups.
    // The repaint request then shows the change.
    const QBrush base(palette.color(QPalette::Base));
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, base);
    widget->setPalette(palette);
    widget->update();
}

}  // namespace Orvel::Style::PolishSteps
