#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace Orvel::Style {

// An icon prefix names the files of an icon's states without the state suffix
// and extension. It is absolute when it is empty, starts with '$', '/', ':' or
// '\\', or has ':' as its second character; otherwise it is relative to the
// application style's resource folder.
bool isAbsoluteIconPrefix(const QString& prefix);

// A relative name prefixed with the application style's "ResourcePath"; an
// absolute name unchanged.
QString resourceFilePath(const QString& name);

// The icon of a prefix. A relative prefix gives an icon that follows later
// changes of the application style and scale (StyleIconEngine); an absolute one
// the icon of its state files (iconByPrefixAbs). Null when no file was found.
QIcon iconByPrefix(const QString& prefix, const QSize& size);

}  // namespace Orvel::Style
