/*
 * Each category is a function-local static, so it is built on first use, even during static
 * initialisation, and lives until exit.
 */
#include "orvellib/log/LogCategories.h"

namespace Orvel {

const QLoggingCategory& kernelLogCategory()
{
    static const QLoggingCategory category("lib.kernel");
    return category;
}

const QLoggingCategory& guiLogCategory()
{
    static const QLoggingCategory category("lib.gui");
    return category;
}

}  // namespace Orvel
