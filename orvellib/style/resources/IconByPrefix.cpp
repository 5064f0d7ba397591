/*
 * Resolves icon and file names against the application style's resource folder. Absolute names are
 * used as given. Relative file names are joined to styleResourceFolder(), and relative icon
 * prefixes are wrapped in a StyleIconEngine that can reload later.
 */
#include "orvellib/style/resources/IconByPrefix.h"

#include "orvellib/style/resources/IconByPrefixAbs.h"
#include "orvellib/style/resources/StyleIconEngine.h"
#include "orvellib/style/StyleQueries.h"

#include <memory>

namespace Orvel::Style {

bool isAbsoluteIconPrefix(const QString& prefix)
{
    if (prefix.isEmpty())
        return true;
    const QChar first = prefix.at(0);
    // A ':' as the second character accepts drive-letter paths, such as "C:/icons/open".
    return first == QLatin1Char('$') || first == QLatin1Char('/') || first == QLatin1Char(':')
        || first == QLatin1Char('\\') || (prefix.size() > 1 && prefix.at(1) == QLatin1Char(':'));
}

QString resourceFilePath(const QString& name)
{
    if (isAbsoluteIconPrefix(name))
        return name;
    return styleResourceFolder() + name;
}

QIcon iconByPrefix(const QString& prefix, const QSize& size)
{
    if (isAbsoluteIconPrefix(prefix))
        return iconByPrefixAbs(prefix, size, true);
    // The unique_ptr owns the engine until QIcon takes it with release(). An engine that found no
    // icon is deleted on return.
    auto engine = std::make_unique<StyleIconEngine>(prefix, size);
    if (!engine->hasIcon())
        return QIcon();
    return QIcon(engine.release());
}

}  // namespace Orvel::Style
