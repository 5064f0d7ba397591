#include "orvellib/style/StyleSelection.h"

#include "orvellib/app/OrvelApplication.h"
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
#include "orvellib/style/StyleQueries.h"

#include <functional>
#include <map>

namespace Orvel::Style {

QStringList styleNames()
{
    return {QStringLiteral("OrvelStyle"),       QStringLiteral("MidStyle"),
            QStringLiteral("DarkStyle"),        QStringLiteral("ModernStyle"),
            QStringLiteral("ModernGray"),       QStringLiteral("ModernDarkShadow"),
            QStringLiteral("ModernLightShadow"), QStringLiteral("ModernMidShadow")};
}

QString defaultStyleName()
{
    if (productDisplayName().contains(QLatin1String("Video")))
        return QStringLiteral("ModernLightShadow");
    return isDarkProduct() ? QStringLiteral("ModernDarkShadow") : QStringLiteral("ModernGray");
}

bool showOldStyle()
{
    auto* application = qobject_cast<OrvelApplication*>(QCoreApplication::instance());
    if (!application)
        return false;
    return application->settingsGroup(QString())
        .value(QStringLiteral("Preferences/ShowOldStyle"), false)
        .toBool();
}

bool isStyleAllowed(const QString& name)
{
    if (name.isEmpty() || !styleNames().contains(name))
        return false;
    if (isDarkProduct())
        return name.endsWith(QLatin1String("Shadow"));
    return name.startsWith(QLatin1String("Modern")) || showOldStyle();
}

QString resolveStyleName(const QString& stored)
{
    if (stored.isEmpty() || !styleNames().contains(stored))
        return defaultStyleName();
    if (isStyleAllowed(stored))
        return stored;
    if (isDarkProduct()) {
        if (stored.contains(QLatin1String("Gray")) || stored.contains(QLatin1String("Dark")))
            return QStringLiteral("ModernDarkShadow");
        if (stored.contains(QLatin1String("Mid")))
            return QStringLiteral("ModernMidShadow");
        return QStringLiteral("ModernLightShadow");
    }
    if (stored.contains(QLatin1String("Dark")) || stored.contains(QLatin1String("Mid")))
        return QStringLiteral("ModernGray");
    return QStringLiteral("ModernStyle");
}

QStyle* createStyle(const QString& name)
{
    using Factory = std::function<QStyle*()>;
    static const std::map<QString, Factory> factories = {
        {QStringLiteral("OrvelStyle"), [] { return new OrvelStyle; }},
        {QStringLiteral("MidStyle"), [] { return new MidStyle; }},
        {QStringLiteral("DarkStyle"), [] { return new DarkStyle; }},
        {QStringLiteral("OrvelOldStyle"), [] { return new OrvelOldStyle; }},
        {QStringLiteral("ModernStyle"), [] { return new ModernStyle; }},
        {QStringLiteral("ModernGray"), [] { return new ModernGray; }},
        {QStringLiteral("ModernDarkShadow"), [] { return new ModernDarkShadow; }},
        {QStringLiteral("ModernLightShadow"), [] { return new ModernLightShadow; }},
        {QStringLiteral("ModernMidShadow"), [] { return new ModernMidShadow; }},
    };
    const auto found = factories.find(name);
    return found != factories.end() ? found->second() : new OrvelStyle;
}

}  // namespace Orvel::Style
