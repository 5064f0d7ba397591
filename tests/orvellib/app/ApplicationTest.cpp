#include "ApplicationTestMain.h"
#include "tests/support/ModalHelper.h"

#include "orvellib/app/OrvelApplication.h"
#include "orvellib/gui/dialogs/FileOptionsDialog.h"
#include "orvellib/gui/RobotoFont.h"
#include "orvellib/style/StyleSelection.h"

#include <QComboBox>
#include <QFile>
#include <QFileOpenEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryFile>

#include <gtest/gtest.h>

void prepareApplicationSettings(QSettings&, QSettings&) {}

namespace {

OrvelApplication& app()
{
    return *qobject_cast<OrvelApplication*>(QCoreApplication::instance());
}

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

TEST(OrvelApplication, MetaObjectListsSignalsAndSlotsInOrder)
{
    const QMetaObject& meta = OrvelApplication::staticMetaObject;
    EXPECT_STREQ(meta.className(), "OrvelApplication");
    const char* signatures[] = {
        "languageChanged(QString)",
        "styleScaleChanged(double)",
        "styleChanged()",
        "quitting()",
        "networkReady()",
        "switchLanguage(QString)",
        "setStyleScale(double)",
        "quit()",
        "show_dialog(QString,QString,QMessageBox::StandardButtons,QMessageBox::Icon,int*)",
        "show_dialog(QString,QString,QMessageBox::StandardButtons,QMessageBox::Icon)",
        "show_dialog(QString,QString,QMessageBox::StandardButtons)",
        "show_dialog(QString,QString)",
        "do_in_gui_thread(std::function<void()>)",
        "translateUi()",
        "find_dialog_parent()",
        "OnNetInit()",
        "do_in_gui_thread_internal()",
    };
    const int offset = meta.methodOffset();
    ASSERT_EQ(meta.methodCount() - offset, int(std::size(signatures)));
    for (int i = 0; i < int(std::size(signatures)); ++i)
        EXPECT_EQ(meta.method(offset + i).methodSignature(), QByteArray(signatures[i])) << i;
    EXPECT_EQ(meta.method(offset + 15).access(), QMetaMethod::Private);
}

TEST(OrvelApplication, StartsWithTheSystemLanguageStyleAndIcon)
{
    EXPECT_TRUE(app().commandLineArguments().isEmpty());
    EXPECT_EQ(app().language(), QStringLiteral("de"));  // LANGUAGE=de_DE
    EXPECT_EQ(QSettings().value(QStringLiteral("LangNo")).toString(), QStringLiteral("de"));
    EXPECT_EQ(QApplication::style()->objectName(), QStringLiteral("ModernLightShadow"));
    EXPECT_DOUBLE_EQ(app().styleScale(), 1.0);
    EXPECT_EQ(app().applicationIcon().availableSizes().size(), 8);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Pentimor Video"));
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST(OrvelApplication, NetworkWarmUpFinishes)
{
    QSignalSpy ready(&app(), &OrvelApplication::networkReady);
    if (!app().isNetworkReady()) {
        ASSERT_TRUE(ready.wait(60000));
    }
    EXPECT_TRUE(app().isNetworkReady());
}

TEST(OrvelApplication, SwitchLanguageNormalisesAndAnnouncesOnce)
{
    QSignalSpy changed(&app(), &OrvelApplication::languageChanged);
    const std::pair<const char*, const char*> steps[] = {
        {"3", "es"}, {"3", "es"}, {"sp", "es"}, {"xx", "en"}, {"EN", "en"}, {"cn", "en"}, {"de", "de"},
    };
    const int expectedSignals[] = {1, 1, 1, 2, 2, 2, 3};
    for (size_t i = 0; i < std::size(steps); ++i) {
        app().switchLanguage(QString::fromLatin1(steps[i].first));
        EXPECT_EQ(app().language(), QString::fromLatin1(steps[i].second)) << steps[i].first;
        EXPECT_EQ(changed.count(), expectedSignals[i]) << steps[i].first;
    }
    EXPECT_EQ(changed.last().first().toString(), QStringLiteral("de"));
    EXPECT_EQ(QSettings().value(QStringLiteral("LangNo")).toString(), QStringLiteral("de"));
}

TEST(OrvelApplication, GermanTranslatesQtLibraryAndProductTexts)
{
    app().switchLanguage(QStringLiteral("de"));
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(translated("PentimorVideo", "Region"), QStringLiteral("Bereich"));
    EXPECT_EQ(translated("Preset", "Default"), QStringLiteral("Standard"));
    EXPECT_EQ(translated("CTX:PresetsPentimorVideo", "Oil Art"), QStringLiteral("Ölkunst"));
    EXPECT_EQ(translated("QDialogButtonBox", "OK"), QStringLiteral("OK"));
    EXPECT_EQ(translated("AboutBox", "About %1"), QStringLiteral("Über %1"));
}

TEST(OrvelApplication, EveryProductLanguageHasItsCatalogues)
{
    const std::pair<const char*, const char*> regions[] = {
        {"en", "Region"},  {"de", "Bereich"}, {"fr", "Région"}, {"es", "Región"},
        {"ru", "Область"}, {"it", "Regione"}, {"pt", "Região"}, {"jp", "領域"},
    };
    for (const auto& [code, region] : regions) {
        app().switchLanguage(QString::fromLatin1(code));
        ASSERT_EQ(app().language(), QString::fromLatin1(code));
        EXPECT_EQ(translated("PentimorVideo", "Region"), QString::fromUtf8(region)) << code;
        EXPECT_EQ(translated("PentimorVideo", "Deformation random").isEmpty(), false) << code;
    }
    app().switchLanguage(QStringLiteral("fr"));
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    app().switchLanguage(QStringLiteral("de"));
}

TEST(OrvelApplication, LanguageChooserListsOfferedLanguagesAndSelectsTheCurrentOne)
{
    app().switchLanguage(QStringLiteral("it"));
    QComboBox box;
    app().fillLanguageCombo(&box);
    ASSERT_EQ(box.count(), 8);
    EXPECT_EQ(box.itemText(0), QStringLiteral("English"));
    EXPECT_EQ(box.itemData(7).toString(), QStringLiteral("ru"));
    EXPECT_EQ(box.currentData().toString(), QStringLiteral("it"));
    EXPECT_TRUE(box.isEnabled());
    app().switchLanguage(QStringLiteral("de"));
}

TEST(OrvelApplication, StyleScaleIsAnnouncedOnlyWhenItChanges)
{
    QSignalSpy changed(&app(), &OrvelApplication::styleScaleChanged);
    app().setStyleScale(app().styleScale());
    EXPECT_EQ(changed.count(), 0);
    app().setStyleScale(1.25);
    app().setStyleScale(1.25);
    EXPECT_EQ(changed.count(), 1);
    app().setStyleScale(1.0);
}

TEST(OrvelApplication, SettingsGroupsReachTheStyleOptions)
{
    EXPECT_EQ(Orvel::Style::resolveStyleName(QStringLiteral("OrvelStyle")), QStringLiteral("ModernStyle"));
    app().settingsGroup(QStringLiteral("/Preferences/")).setValue(QStringLiteral("ShowOldStyle"), true);
    EXPECT_TRUE(Orvel::Style::showOldStyle());
    EXPECT_EQ(Orvel::Style::resolveStyleName(QStringLiteral("OrvelStyle")), QStringLiteral("OrvelStyle"));
    app().settingsGroup(QString()).setValue(QStringLiteral("Preferences/ShowOldStyle"), false);
    EXPECT_FALSE(Orvel::Style::showOldStyle());
}

TEST(OrvelApplication, FileOpenEventsKeepOnlyExistingFiles)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const int before = app().filesToOpen().size();
    QFileOpenEvent missing(QStringLiteral("/nonexistent/file.png"));
    QCoreApplication::sendEvent(&app(), &missing);
    EXPECT_EQ(app().filesToOpen().size(), before);
    QFileOpenEvent existing(file.fileName());
    QCoreApplication::sendEvent(&app(), &existing);
    ASSERT_EQ(app().filesToOpen().size(), before + 1);
    EXPECT_EQ(app().filesToOpen().last(), file.fileName());
}

TEST(OrvelApplication, DialogParentIsTheLargestVisibleWindowInPositionOrder)
{
    EXPECT_EQ(app().find_dialog_parent(), nullptr);
    QWidget wide;
    wide.setGeometry(0, 0, 800, 600);
    QWidget tall;
    tall.setGeometry(10, 0, 400, 900);
    wide.show();
    tall.show();
    EXPECT_EQ(app().find_dialog_parent(), &tall);  // its height beats 600
    tall.resize(400, 500);
    EXPECT_EQ(app().find_dialog_parent(), &wide);

    // A frameless dialog's shadow window is never chosen.
    Orvel::GUI::FileOptionsDialog dialog(nullptr, Orvel::GUI::CloseButton);
    dialog.resize(100, 100);
    dialog.show();
    wide.hide();
    tall.hide();
    EXPECT_EQ(app().find_dialog_parent(), &dialog);
}

TEST(OrvelApplication, ShowDialogOnTheGuiThreadStoresTheButton)
{
    Pentimor::Test::whenModalShown([](QWidget* box) {
        auto* messageBox = qobject_cast<QMessageBox*>(box);
        EXPECT_NE(messageBox, nullptr);
        if (messageBox) {
            EXPECT_EQ(messageBox->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(messageBox->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        box->findChild<QPushButton*>()->click();
    });
    int result = -5;
    app().show_dialog(QStringLiteral("Title"), QStringLiteral("Text"), QMessageBox::Ok, QMessageBox::NoIcon,
                      &result);
    EXPECT_EQ(result, int(QMessageBox::Ok));
}

TEST(OrvelApplication, RobotoComesFromTheResources)
{
    const QFont first = Orvel::GUI::getRobotoFont();
    EXPECT_EQ(first.family(), QStringLiteral("Roboto"));
    EXPECT_EQ(Orvel::GUI::getRobotoFont().family(), first.family());
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/fonts/Roboto-Regular.ttf")));
}

TEST(OrvelApplication, QuitAnnouncesItself)
{
    QSignalSpy quitting(&app(), &OrvelApplication::quitting);
    app().quit();
    EXPECT_EQ(quitting.count(), 1);
}

}  // namespace
