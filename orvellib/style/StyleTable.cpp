#include "orvellib/style/StyleTable.h"

#include <QApplication>
#include <QStyle>

namespace Orvel::Style {

const std::vector<StyleRow>& styleRows()
{
    using L = StyleLevel;
    using T = StyleTone;
    using S = SkinFamily;
    static const std::vector<StyleRow> rows = {
        {"OrvelStyle", L::Classic, T::Light, true, S::Light, {}},
        {"MidStyle", L::Classic, T::Mid, true, S::Dark, {"DarkStyle", "OrvelStyle"}},
        {"DarkStyle", L::Classic, T::Dark, true, S::Dark, {"OrvelStyle"}},
        {"ModernStyle", L::Modern, T::Light, true, S::Light, {"OrvelStyle"}},
        {"ModernGray", L::Modern, T::Dark, true, S::Dark, {"DarkStyle", "MidStyle", "OrvelStyle"}},
        {"ModernDarkShadow",
         L::Shadowed,
         T::Dark,
         true,
         S::Dark,
         {"ModernGray", "DarkStyle", "MidStyle", "OrvelStyle"}},
        {"ModernLightShadow", L::Shadowed, T::Light, true, S::Light, {"ModernStyle", "OrvelStyle"}},
        {"ModernMidShadow",
         L::Shadowed,
         T::Mid,
         true,
         S::Light,
         {"ModernGray", "DarkStyle", "MidStyle", "OrvelStyle"}},
        {"OrvelOldStyle", L::Classic, T::Light, false, S::Light, {"OrvelStyle"}},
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
    return findStyleRow(QApplication::style()->objectName());
}

}  // namespace Orvel::Style
