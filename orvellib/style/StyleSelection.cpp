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

namespace Orvel::Style {
namespace {

// The brightness of a style's colours; a stored style that may not be shown
// is replaced by the allowed style of the same tone.
enum class StyleTone { Light, Mid, Dark };

// One style a name can create. Level and tone together tell the choosable
// styles apart, so the rules below pick a style by them, never by its name.
struct StyleEntry {
    const char* name;
    StyleLevel level;
    StyleTone tone;
    // Offered to the user (styleNames); the others are created by name only.
    bool choosable;
    QStyle* (*create)();
};

template <class Style>
QStyle* make()
{
    return new Style;
}

// The family in menu order, then the styles only createStyle knows.
constexpr StyleEntry styles[] = {
    {"OrvelStyle", StyleLevel::Classic, StyleTone::Light, true, make<OrvelStyle>},
    {"MidStyle", StyleLevel::Classic, StyleTone::Mid, true, make<MidStyle>},
    {"DarkStyle", StyleLevel::Classic, StyleTone::Dark, true, make<DarkStyle>},
    {"ModernStyle", StyleLevel::Modern, StyleTone::Light, true, make<ModernStyle>},
    {"ModernGray", StyleLevel::Modern, StyleTone::Dark, true, make<ModernGray>},
    {"ModernDarkShadow", StyleLevel::Shadowed, StyleTone::Dark, true, make<ModernDarkShadow>},
    {"ModernLightShadow", StyleLevel::Shadowed, StyleTone::Light, true, make<ModernLightShadow>},
    {"ModernMidShadow", StyleLevel::Shadowed, StyleTone::Mid, true, make<ModernMidShadow>},
    {"OrvelOldStyle", StyleLevel::Classic, StyleTone::Light, false, make<OrvelOldStyle>},
};

const StyleEntry* findByName(const QString& name)
{
    for (const StyleEntry& entry : styles) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

const StyleEntry* findChoosable(const QString& name)
{
    const StyleEntry* entry = findByName(name);
    return entry && entry->choosable ? entry : nullptr;
}

QString nameOf(StyleLevel level, StyleTone tone)
{
    for (const StyleEntry& entry : styles) {
        if (entry.choosable && entry.level == level && entry.tone == tone)
            return QLatin1String(entry.name);
    }
    return QString();
}

}  // namespace

QStringList styleNames()
{
    QStringList names;
    for (const StyleEntry& entry : styles) {
        if (entry.choosable)
            names.append(QLatin1String(entry.name));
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
    const StyleEntry* entry = findChoosable(name);
    if (!entry)
        return false;
    if (isDarkProduct())
        return entry->level == StyleLevel::Shadowed;
    return entry->level != StyleLevel::Classic || showOldStyle();
}

QString resolveStyleName(const QString& stored)
{
    const StyleEntry* entry = findChoosable(stored);
    if (!entry)
        return defaultStyleName();
    if (isStyleAllowed(stored))
        return stored;
    // A dark product shows the shadowed style of the same tone; others the
    // modern style, in grey for any tone but light.
    if (isDarkProduct())
        return nameOf(StyleLevel::Shadowed, entry->tone);
    return nameOf(StyleLevel::Modern, entry->tone == StyleTone::Light ? StyleTone::Light : StyleTone::Dark);
}

QStyle* createStyle(const QString& name)
{
    const StyleEntry* entry = findByName(name);
    return entry ? entry->create() : new OrvelStyle;
}

}  // namespace Orvel::Style
