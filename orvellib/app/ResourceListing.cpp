#include "orvellib/app/ResourceListing.h"

#include <QDir>
#include <QFileInfo>

namespace Orvel {

QString listResources(const QString& folder)
{
    QString listing;
    // The resource system lists no "." and ".."; leaving them out keeps a
    // listing of a real folder from recursing into itself.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                             QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            listing += listResources(entry.absoluteFilePath());
        else
            listing += entry.absoluteFilePath() + QLatin1Char('\n');
    }
    return listing;
}

}  // namespace Orvel
