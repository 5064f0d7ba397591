/*
 * Returns the library's text font, registering the bundled Roboto file with the font database
 * while that database knows no styles for the current family.
 */
#include "orvellib/gui/RobotoFont.h"

#include "orvellib/log/LogCategories.h"

#include <QDebug>
#include <QFontDatabase>

namespace Orvel::GUI {

QFont getRobotoFont()
{
    // GUI thread only, like the font database.
    static QString family = QStringLiteral("Roboto");
    QFontDatabase database;
    if (database.styles(family).isEmpty()) {
        qCDebug(guiLogCategory) << "getRobotoFont(): registering roboto font";
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Roboto-Regular.ttf"));
        qCDebug(guiLogCategory) << "getRobotoFont(): add font, id0" << id;
        // A negative id means the file could not be registered; "Roboto" stays when the database
        // reports no family for Verdana either.
        if (id < 0) {
            const QString fallback = database.font(QStringLiteral("Verdana"), QString(), 10).family();
            if (!fallback.isEmpty()) {
                family = fallback;
                qCDebug(guiLogCategory) << "getRobotoFont(): fallback, str_Robot set to" << family;
            }
        } else {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                family = families.first();
            qCDebug(guiLogCategory) << "getRobotoFont(): family" << family;
            qCDebug(guiLogCategory) << "getRobotoFont(): str_Robot set to" << family;
        }
    }
    // A point size and weight of -1 leave both at their defaults.
    return QFont(family, -1, -1, false);
}

}  // namespace Orvel::GUI
