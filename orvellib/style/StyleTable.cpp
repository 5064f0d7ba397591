/*
 * Holds the single table of style rows and looks rows up by exact name, in table order. The table
 * is a function-local static built on the first call, so the returned reference and the row
 * pointers stay valid for the rest of the program.
 */
#include "orvellib/style/StyleTable.h"

#include <QApplication>
#include <QStyle>

namespace Orvel::Style {

const std::vector<StyleRow>& styleRows()
{
    using L = StyleLevel;
    using T = StyleTone;
    using S = SkinFamily;
    // The icon fallbacks the styles share.
    constexpr IconFallbacks none {};
    constexpr IconFallbacks classic {"OrvelStyle"};
    constexpr IconFallbacks mid {"DarkStyle", "OrvelStyle"};
    constexpr IconFallbacks grey {"DarkStyle", "MidStyle", "OrvelStyle"};
    constexpr IconFallbacks modern {"ModernStyle", "OrvelStyle"};
    constexpr IconFallbacks modernGrey {"ModernGray", "DarkStyle", "MidStyle", "OrvelStyle"};
    // applicationStyleRow compares the installed style's object name with these names, and
    // createStyle compares with the factory names, so all three spellings must agree.
    static const std::vector<StyleRow> rows = {
        {"OrvelStyle", L::Classic, T::Light, true, S::Light, none},
        {"MidStyle", L::Classic, T::Mid, true, S::Dark, mid},
        {"DarkStyle", L::Classic, T::Dark, true, S::Dark, classic},
        {"ModernStyle", L::Modern, T::Light, true, S::Light, classic},
        {"ModernGray", L::Modern, T::Dark, true, S::Dark, grey},
        {"ModernDarkShadow", L::Shadowed, T::Dark, true, S::Dark, modernGrey},
        {"ModernLightShadow", L::Shadowed, T::Light, true, S::Light, modern},
        {"ModernMidShadow", L::Shadowed, T::Mid, true, S::Light, modernGrey},
        {"OrvelOldStyle", L::Classic, T::Light, false, S::Light, classic},
    };
    return rows;
}

const StyleRow* findStyleRow(const QString& name)
{
    for (const StyleRow& row : styleRows()) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

const StyleRow* applicationStyleRow()
{
    // The match is case-sensitive, so an object name that differs only in case finds no row.
    return findStyleRow(QApplication::style()->objectName());
}

}  // namespace Orvel::Style
