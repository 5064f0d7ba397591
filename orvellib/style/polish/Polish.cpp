// Widget and application polishing of the three drawing levels.
#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/OrvelStyle.h"

#include "orvellib/style/polish/ComboEditMargins.h"
#include "orvellib/style/polish/PolishSteps.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/ComboBoxTextPlace.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/support/FontSizeScaled.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/WidgetScaling.h"
#include "orvellib/style/WidgetProperties.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>

namespace Orvel::Style {
namespace {

// Weights on Qt 5's 0…99 QFont scale: 75 is Bold and 50 is Normal.
constexpr int boldWeight = 75;
constexpr int normalWeight = 50;

QColor topBarWindow(const OrvelStyle* style, const QWidget* widget)
{
    return lookupExtendedColor(*style->extendedPalette(), ExtendedColorId::TopBarBackground,
                               widget->palette().color(QPalette::Window));
}

bool isTopBar(const QWidget* widget)
{
    return shapeOf(widget) == QLatin1String(Shape::TopBar);
}

// Tree and list views are made bold when polished, but losesModernBold leaves them out, so
// unpolish keeps their weight.
bool getsModernBold(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
        || qobject_cast<const QPushButton*>(widget) || qobject_cast<const QTabBar*>(widget)
        || qobject_cast<const QTreeView*>(widget) || qobject_cast<const QListView*>(widget);
}

bool losesModernBold(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
        || qobject_cast<const QPushButton*>(widget) || qobject_cast<const QTabBar*>(widget);
}

void preloadImages(const char* folder)
{
    // The folder comes from the application style's objectName, not from this style object.
    const QString prefix = QLatin1String(":/Styles/") + QApplication::style()->objectName() + QLatin1Char('/')
        + QLatin1String(folder);
    // A style folder without these images skips them without a message.
    for (const char* name : {"/arrow_down-checked.svg", "/arrow_down-normal.svg", "/arrow_down-disabled.svg"}) {
        const QString path = prefix + QLatin1String(name);
        // Each existing image goes to cachedPixmap when the application is polished; the returned
        // pixmap is discarded.
        if (QFile::exists(path))
            cachedPixmap(path);
    }
}

}  // namespace

void OrvelStyle::polish(QWidget* widget)
{
    if (isTopBar(widget))
        PolishSteps::applyTopBar(widget, topBarWindow(this, widget), true);
    PolishSteps::applyButtonIcon(widget);
    if (PolishSteps::isClassicHoverWidget(widget))
        widget->setAttribute(Qt::WA_Hover);
    // Runs for every widget, but only the line edit of an editable combo box is changed.
    ComboEditMargins::add(widget, ComboBoxTextPlace::extraLineEditMargin(scale()));
    PolishSteps::setBarBackgroundRole(widget, QPalette::Window, false);
    PolishSteps::watchProgressBar(widget, this);
}

void OrvelStyle::unpolish(QWidget* widget)
{
    // Tool buttons are hover-enabled on polish but are not in this set, so they keep WA_Hover.
    if (PolishSteps::losesHoverOnUnpolish(widget))
        widget->setAttribute(Qt::WA_Hover, false);
    ComboEditMargins::remove(widget);
    // Unpolish restores the Button role and also covers tool boxes, which polish leaves alone.
    PolishSteps::setBarBackgroundRole(widget, QPalette::Button, true);
    PolishSteps::unwatchProgressBar(widget, this);
}

void OrvelStyle::polish(QApplication* application)
{
    // The scaled font sizes are set before the base polish.
    applyFontSizeScaled(application);
    QCommonStyle::polish(application);
}

void OrvelStyle::unpolish(QApplication* application)
{
    QCommonStyle::unpolish(application);
}

void OrvelStyle::polish(QPalette& palette)
{
    QCommonStyle::polish(palette);
}

void ModernStyle::polish(QWidget* widget)
{
    if (isTopBar(widget))
        PolishSteps::applyTopBar(widget, topBarWindow(this, widget), false);
    PolishSteps::applyButtonIcon(widget);
    if (PolishSteps::isModernHoverWidget(widget)) {
        widget->setAttribute(Qt::WA_Hover);
        if (getsModernBold(widget))
            PolishSteps::setFontWeight(widget, boldWeight);
    }
    // Checked after the bold step, so unBoldFont overrides it.
    if (boolProperty(widget, WidgetProperty::unBoldFont))
        PolishSteps::setFontWeight(widget, normalWeight);
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(widget))
        spinBox->setAlignment(Qt::AlignCenter);
    if (auto* groupBox = qobject_cast<QGroupBox*>(widget)) {
        groupBox->setFlat(true);
        groupBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    ComboEditMargins::add(widget, ComboBoxTextPlace::extraLineEditMargin(scale()));
    PolishSteps::setBarBackgroundRole(widget, QPalette::Window, false);
    PolishSteps::watchProgressBar(widget, this);
    // Scaling runs last, after fonts, alignment and margins have changed.
    scaleWidgetToStyle(widget, false);
}

void ModernStyle::unpolish(QWidget* widget)
{
    if (PolishSteps::losesHoverOnUnpolish(widget))
        widget->setAttribute(Qt::WA_Hover, false);
    if (losesModernBold(widget))
        PolishSteps::setFontWeight(widget, normalWeight);
    ComboEditMargins::remove(widget);
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(widget))
        spinBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (auto* groupBox = qobject_cast<QGroupBox*>(widget)) {
        groupBox->setFlat(false);
        groupBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    PolishSteps::setBarBackgroundRole(widget, QPalette::Button, true);
    PolishSteps::unwatchProgressBar(widget, this);
}

void ModernStyle::polish(QApplication* application)
{
    OrvelStyle::polish(application);
    // Components images are queued after the classic application polish.
    preloadImages("components");
}

void ModernDarkShadow::polish(QWidget* widget)
{
    // The dark level's own changes run before ModernStyle::polish. Because setFontWeight reads the
    // widget's current font, the modern bold weight lands on the Roboto Medium font set here.
    if (qobject_cast<QTabWidget*>(widget) || boolProperty(widget, WidgetProperty::contextUI))
        PolishSteps::useBaseAsWindow(widget);
    if (auto* textEdit = qobject_cast<QTextEdit*>(widget)) {
        if (!boolProperty(widget, WidgetProperty::frameNeed))
            textEdit->setFrameShape(QFrame::NoFrame);
    }
    if (qobject_cast<QAbstractSpinBox*>(widget))
        widget->setFont(QFont(QStringLiteral("Roboto Medium")));
    ModernStyle::polish(widget);
}

void ModernDarkShadow::unpolish(QWidget* widget)
{
    if (auto* textEdit = qobject_cast<QTextEdit*>(widget))
        textEdit->setFrameShape(QFrame::Panel);
    if (qobject_cast<QAbstractSpinBox*>(widget))
        widget->setFont(QApplication::font());
    ModernStyle::unpolish(widget);
}

void ModernDarkShadow::polish(QApplication* application)
{
    ModernStyle::polish(application);
    // Top-bar images are loaded after the components images.
    preloadImages("topbar");
}

}  // namespace Orvel::Style
