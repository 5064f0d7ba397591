#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace Orvel::Style {

// The icon built from the state files of an absolute prefix, in the SVG family
// (prefix + "-normal.svg" ...), the plain PNG family (prefix + ".png",
// "-hover.png" ...) or the "-normal" PNG family, rendered at size × the style
// scale. Null when nothing was found; warn logs why.
QIcon iconByPrefixAbs(const QString& prefix, const QSize& size, bool warn);

}  // namespace Orvel::Style
