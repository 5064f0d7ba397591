/*
 * Looks up a parameter's untranslated name in the table and translates it under the context its
 * QT_TRANSLATE_NOOP marks use.
 */
#include "service/ParameterTable.h"

#include <QCoreApplication>

namespace Pentimor {

std::string parameterName(int id)
{
    for (const ParameterInfo& info : parameterTable()) {
        if (info.id == id && info.sourceName)
            return QCoreApplication::translate("PentimorVideo", info.sourceName).toStdString();
    }
    return {};
}

}  // namespace Pentimor
