/*
 * Installs a style across the running application: the scale goes to an OrvelStyle first, fake
 * disabled states and palettes are reset, the style's palette and the style are installed, windows
 * rescaled, and a StyleHost application told last.
 */
#include "orvellib/style/ApplyStyle.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/StyleHost.h"
#include "orvellib/style/support/FakeDisabled.h"
#include "orvellib/style/support/UIScale.h"
#include "orvellib/style/support/WidgetScaling.h"
#include "orvellib/style/WidgetProperties.h"

#include <QApplication>
#include <QPixmapCache>
#include <QStyle>
#include <QWidget>

namespace Orvel::Style {

void applyStyle(QStyle* style, double scale)
{
    applyStyleAtScale(style, usableUIScale(scale));
}

void applyStyleAtScale(QStyle* style, double scale)
{
    QGuiApplication::setDesktopSettingsAware(false);
    // Set before setStyle, so polishing during installation already sees the new scale.
    if (auto* orvelStyle = qobject_cast<OrvelStyle*>(style))
        orvelStyle->setScale(scale);

    for (QWidget* widget : QApplication::allWidgets()) {
        widget->setProperty(WidgetProperty::fakeDisabled, QVariant());
        resetFakePalette(widget, false);
    }
    QApplication::setPalette(style->standardPalette());
    // OrvelOldStyle caches skins under bare relative names, which the next style would otherwise
    // find.
    QPixmapCache::clear();
    QApplication::setStyle(style);
    for (QWidget* window : QApplication::topLevelWidgets())
        scaleWidget(window, true, scale);

    if (StyleHost* host = applicationStyleHost())
        host->styleInstalled(scale);
}

}  // namespace Orvel::Style
