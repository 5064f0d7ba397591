#include "orvellib/style/resources/StyleResources.h"

#include <QtGlobal>

// The resources live in a static library, so their initialiser is only linked
// in when something calls it; Q_INIT_RESOURCE must be used outside a namespace.
static void initStyleResourceFiles()
{
    Q_INIT_RESOURCE(orvellib_styles);
}

namespace Orvel::Style {

void registerStyleResources()
{
    static const bool registered = [] {
        initStyleResourceFiles();
        return true;
    }();
    Q_UNUSED(registered);
}

}  // namespace Orvel::Style
