/*
 * Returns fixed values for the product's identity; the version string joins number and suffix on
 * every call, and the numeric id and kind are constants.
 */
#include "orvellib/base/ProductIdentity.h"

namespace Orvel {
namespace {

const char* const displayName = "Pentimor Video";
const char* const versionNumber = "1.2.88.30723";
const char* const versionSuffix = " plugin";

}  // namespace

QString productDisplayName()
{
    return QString::fromLatin1(displayName);
}

QString productVersionString()
{
    return QString::fromLatin1(versionNumber) + QString::fromLatin1(versionSuffix);
}

int productId()
{
    return 114;
}

int productKind()
{
    return 1;
}

}  // namespace Orvel
