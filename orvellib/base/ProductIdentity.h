#pragma once

#include <QString>

// The identity of the product this library is built into. Titles, the log
// header, folders and the default style all ask these functions.
namespace Orvel {

QString productDisplayName();    // "Pentimor Video"
QString productVersionString();  // "1.2.88.30723 plugin", joined anew on every call
int productId();                 // the maker's numeric product code
int productKind();               // the product kind

}  // namespace Orvel
