/*
 * Scans the icon resource folder and adds each square PNG whose name part matches the product
 * name, at its own size.
 */
#include "orvellib/app/AppIcon.h"

#include "orvellib/base/ProductIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Orvel {

QIcon loadAppIcon()
{
    const QString name = productDisplayName().remove(QLatin1Char(' '));
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    QIcon icon;
    const QDir folder(QStringLiteral(":/appicon/Resources"));
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*_*x*.png")}, QDir::Files)) {
        const QString fileName = file.fileName();
        const int separator = fileName.indexOf(QLatin1Char('_'));
        if (fileName.left(separator).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // The size text lies between the underscore and ".png": "App_32x32.png" has separator 3,
        // so mid(4, 13 - 3 - 1 - 4) gives "32x32".
        const QString sizeText = fileName.mid(separator + 1, fileName.size() - separator - 1 - 4);
        const QRegularExpressionMatch match = sizePattern.match(sizeText);
        // Non-square files such as 32x16 are skipped.
        if (!match.hasMatch() || match.captured(1).toInt() != match.captured(2).toInt())
            continue;
        const int side = match.captured(1).toInt();
        icon.addFile(file.filePath(), QSize(side, side), QIcon::Normal, QIcon::Off);
    }
    return icon;
}

}  // namespace Orvel
