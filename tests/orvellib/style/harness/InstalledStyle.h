#pragma once

#include "orvellib/style/OrvelStyle.h"

#include <QApplication>
#include <QPixmapCache>
#include <QStyleFactory>

// Installs a style of the family as the application style at a scale, with an
// empty pixmap cache, as the application does when it switches styles.
template <typename Style>
Style* installStyle(double scale = 1.0)
{
    auto* style = new Style;
    style->setScale(scale);
    QPixmapCache::clear();
    QApplication::setStyle(style);
    return style;
}

inline void installQtStyle()
{
    QPixmapCache::clear();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}
