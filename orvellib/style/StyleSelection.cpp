/*
 * Decides which style to install and creates it. Names come from the style table, filtered to its
 * choosable rows. defaultStyleName and resolveStyleName pick by level and tone through nameOf, so
 * their results follow the table's order. isStyleAllowed limits dark products to shadowed styles
 * and gates the classic styles on the application's StyleHost. createStyle maps a resolved name to
 * its class through the factory list.
 */
#include "orvellib/style/StyleSelection.h"

#include "orvellib/base/ProductIdentity.h"
#include "orvellib/style/DarkStyle.h"
#include "orvellib/style/MidStyle.h"
#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/ModernGray.h"
#include "orvellib/style/ModernLightShadow.h"
#include "orvellib/style/ModernMidShadow.h"
#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/OrvelOldStyle.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/StyleHost.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/StyleTable.h"

namespace Orvel::Style {
namespace {

template <class Style>
QStyle* make()
{
    return new Style;
}

// The class of each style of the table, by its name.
struct StyleFactory {
    const char* name;
    QStyle* (*create)();
};

// A name missing here falls through to OrvelStyle in createStyle, so each table row needs its own
// line.
constexpr StyleFactory factories[] = {
    {"OrvelStyle", make<OrvelStyle>},
    {"MidStyle", make<MidStyle>},
    {"DarkStyle", make<DarkStyle>},
    {"ModernStyle", make<ModernStyle>},
    {"ModernGray", make<ModernGray>},
    {"ModernDarkShadow", make<ModernDarkShadow>},
    {"ModernLightShadow", make<ModernLightShadow>},
    {"ModernMidShadow", make<ModernMidShadow>},
    {"OrvelOldStyle", make<OrvelOldStyle>},
};

const StyleRow* findChoosable(const QString& name)
{
    const StyleRow* row = findStyleRow(name);
    // A row that is not choosable, such as OrvelOldStyle, counts as unknown here.
    return row && row->choosable ? row : nullptr;
}

// The rules below pick a style by level and tone, never by its name.
QString nameOf(StyleLevel level, StyleTone tone)
{
    // Returns the first choosable match in table order; the table has at most one such row per
    // level and tone, and none for Modern and Mid, which gives an empty name.
    for (const StyleRow& row : styleRows()) {
        if (row.choosable && row.level == level && row.tone == tone)
            return QLatin1String(row.name);
    }
    return QString();
}

}  // namespace

QStringList styleNames()
{
    QStringList names;
    for (const StyleRow& row : styleRows()) {
        if (row.choosable)
            names.append(QLatin1String(row.name));
    }
    return names;
}

QString defaultStyleName()
{
    if (productDisplayName().contains(QLatin1String("Video")))
        return nameOf(StyleLevel::Shadowed, StyleTone::Light);
    return isDarkProduct() ? nameOf(StyleLevel::Shadowed, StyleTone::Dark)
                           : nameOf(StyleLevel::Modern, StyleTone::Dark);
}

bool showOldStyle()
{
    StyleHost* host = applicationStyleHost();
    return host && host->showOldStyle();
}

bool isStyleAllowed(const QString& name)
{
    const StyleRow* row = findChoosable(name);
    if (!row)
        return false;
    // In a dark product the classic gate is never consulted.
    if (isDarkProduct())
        return row->level == StyleLevel::Shadowed;
    return row->level != StyleLevel::Classic || showOldStyle();
}

QString resolveStyleName(const QString& stored)
{
    const StyleRow* row = findChoosable(stored);
    if (!row)
        return defaultStyleName();
    if (isStyleAllowed(stored))
        return stored;
    // A dark product shows the shadowed style of the same tone; others the
    // modern style, in grey for any tone but light.
    if (isDarkProduct())
        return nameOf(StyleLevel::Shadowed, row->tone);
    // Mid maps to Dark here, so a stored MidStyle in a product that hides classic styles resolves
    // to ModernGray.
    return nameOf(StyleLevel::Modern, row->tone == StyleTone::Light ? StyleTone::Light : StyleTone::Dark);
}

QStyle* createStyle(const QString& name)
{
    for (const StyleFactory& factory : factories) {
        if (name == QLatin1String(factory.name))
            return factory.create();
    }
    return new OrvelStyle;
}

}  // namespace Orvel::Style
