/*
 * Finds the application object's StyleHost by a cast, else null.
 */
#include "orvellib/style/StyleHost.h"

#include <QCoreApplication>

namespace Orvel::Style {

StyleHost* applicationStyleHost()
{
    return dynamic_cast<StyleHost*>(QCoreApplication::instance());
}

}  // namespace Orvel::Style
