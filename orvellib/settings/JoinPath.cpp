/*
 * Joins two path parts with QDir::separator(), unless the first part is empty or already ends with
 * '/'.
 */
#include "orvellib/settings/JoinPath.h"

#include <QDir>

namespace Orvel {

QString joinPath(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    if (first.endsWith(QLatin1Char('/')))
        return first + second;
    return first + QDir::separator() + second;
}

}  // namespace Orvel
