/*
 * Maps each drawing level to a style class name and to a fresh style object, and finds the widget
 * a factory made for drawing. installLevel sets the scale before installing the style and empties
 * the pixmap cache, so no image rendered for an earlier style or scale is reused.
 */
#include "StyleLevels.h"

#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/ModernStyle.h"

#include <QApplication>
#include <QPixmapCache>

const char* levelName(Level level)
{
    switch (level) {
    case Level::Classic:
        return "OrvelStyle";
    case Level::Modern:
        return "ModernStyle";
    // Every level other than Classic and Modern takes this branch, as installLevel's switch does.
    default:
        return "ModernDarkShadow";
    }
}

Orvel::Style::OrvelStyle* installLevel(Level level, double scale)
{
    Orvel::Style::OrvelStyle* style = nullptr;
    switch (level) {
    case Level::Classic:
        style = new Orvel::Style::OrvelStyle;
        break;
    case Level::Modern:
        style = new Orvel::Style::ModernStyle;
        break;
    default:
        style = new Orvel::Style::ModernDarkShadow;
        break;
    }
    style->setScale(scale);
    QPixmapCache::clear();
    QApplication::setStyle(style);
    return style;
}

QWidget* targetOf(QWidget* root)
{
    if (!root)
        return nullptr;
    // A factory built with child true names its widget "target", so this finds it; otherwise the
    // root is drawn for itself.
    auto* child = root->findChild<QWidget*>(QStringLiteral("target"));
    return child ? child : root;
}
