// The application started with a language forced for the whole system, the
// network warm-up switched off and an unusable stored UI scale.
#include "ApplicationTestMain.h"

#include "orvellib/app/OrvelApplication.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The tests below check against these values: German forced in the system settings, a user choice
// of French that must survive, network access switched off and a negative UI scale.
void prepareApplicationSettings(QSettings& user, QSettings& system)
{
    // Given in upper case; the tests expect the application to report it as "de".
    system.setValue(QStringLiteral("ForceLang"), QStringLiteral("DE"));
    user.setValue(QStringLiteral("LangNo"), QStringLiteral("fr"));
    user.setValue(QStringLiteral("NoInternet"), true);
    // A negative scale is unusable, so styleScale() must fall back to 1.0 (see
    // FallsBackToTheDefault).
    user.setValue(QStringLiteral("UIScale"), -3.0);
}

namespace {

OrvelApplication& app()
{
    return *qobject_cast<OrvelApplication*>(QCoreApplication::instance());
}

TEST(OrvelApplicationForcedLanguage, OverridesEveryChoiceWithoutOverwritingTheUsersOwn)
{
    EXPECT_EQ(app().offeredLanguages(), QStringLiteral("de"));
    EXPECT_EQ(app().language(), QStringLiteral("de"));
    // Neither switch may emit languageChanged, and the stored user choice "fr" must stay in the
    // settings.
    QSignalSpy changed(&app(), &OrvelApplication::languageChanged);
    app().switchLanguage(QStringLiteral("fr"));
    app().switchLanguage(QStringLiteral("en"));
    EXPECT_EQ(app().language(), QStringLiteral("de"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(QSettings().value(QStringLiteral("LangNo")).toString(), QStringLiteral("fr"));
    // Shows the German translation is loaded: "Region" in the PentimorVideo context comes back as
    // "Bereich".
    EXPECT_EQ(QCoreApplication::translate("PentimorVideo", "Region"), QStringLiteral("Bereich"));

    QComboBox box;
    app().fillLanguageCombo(&box);
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.itemText(0), QStringLiteral("Deutsch"));
    // With only the forced language on offer, the combo holds one entry and is disabled.
    EXPECT_FALSE(box.isEnabled());
}

TEST(OrvelApplicationNoInternet, WarmUpNeverRuns)
{
    // Pending events run first, so a queued warm-up would have had its chance; it must still not
    // have run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(app().isNetworkReady());
}

TEST(OrvelApplicationStoredScale, FallsBackToTheDefault)
{
    EXPECT_DOUBLE_EQ(app().styleScale(), 1.0);
    EXPECT_EQ(QApplication::style()->objectName(), QStringLiteral("ModernLightShadow"));
}

}  // namespace
