#pragma once

#include <QString>
#include <QStringList>

class QStyle;

namespace Orvel::Style {

// The names of the styles a user can choose, in menu order.
QStringList styleNames();
// The style a product shows when none was chosen.
QString defaultStyleName();
// Whether the classic styles may be chosen, as the application object's
// StyleHost answers; false without one.
bool showOldStyle();
// Whether a stored style name may be installed in this product.
bool isStyleAllowed(const QString& name);
// The style to install for a stored "Style" value.
QString resolveStyleName(const QString& stored);
// A new style object of the named class, owned by the caller; an unknown name
// gives the classic OrvelStyle.
QStyle* createStyle(const QString& name);

}  // namespace Orvel::Style
