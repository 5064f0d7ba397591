// The language functions of the application object: which languages are
// offered, which one is used, and the translation files loaded for it.
#include "orvellib/app/LanguageCodes.h"
#include "orvellib/app/OrvelApplication.h"
#include "orvellib/app/TranslationBaseName.h"
#include "orvellib/base/ProductIdentity.h"
#include "orvellib/log/LogCategories.h"
#include "orvellib/settings/Locations.h"

#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QLibraryInfo>

using Orvel::kernelLogCategory;

namespace {

// Holds lang.txt and every .qm file that is looked up first.
const QString translationsFolder = QStringLiteral(":/translate/Translations/");

// A base name set by the product wins; otherwise, for example, "My App" gives "my_app".
QString productTranslationBase()
{
    if (Orvel::translationBaseName[0] != '\0')
        return QString::fromLatin1(Orvel::translationBaseName);
    return Orvel::productDisplayName().toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

void logLoaded(const QString& name)
{
    qCDebug(kernelLogCategory) << "Loaded translation: " << name;
}
void logNotLoaded(const QString& name)
{
    qCWarning(kernelLogCategory) << "Error loading translation: " << name;
}

}  // namespace

void OrvelApplication::readLanguageList()
{
    // A ForceLang in the system-scope settings becomes the whole offered list, and switchLanguage
    // then uses it whatever is requested.
    const QSettings systemSettings(QSettings::SystemScope, Orvel::organizationName(), Orvel::productDisplayName());
    forcedLanguage = systemSettings.value(QStringLiteral("ForceLang"), QString()).toString().toLower();
    if (!forcedLanguage.isEmpty()) {
        languageList = forcedLanguage;
        return;
    }
    // Without lang.txt the default list stays.
    QFile listFile(translationsFolder + QStringLiteral("lang.txt"));
    if (!listFile.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = listFile.readAll();
    // Only the text before the first NUL byte counts, read as Latin-1; an empty result keeps the
    // current list.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    if (!bytes.isEmpty())
        languageList = QString::fromLatin1(bytes);
}

const char* OrvelApplication::systemLanguage()
{
    // The text lives in a per-thread buffer until the next call on the same thread.
    static thread_local QByteArray code;
    code = Orvel::languageOfLocaleName(Orvel::preferredLocaleName()).toLatin1();
    return code.constData();
}

void OrvelApplication::switchLanguage(QString code)
{
    // The forced language replaces any request, even when one is given.
    const QString requested = forcedLanguage.isEmpty() ? code.toLower() : forcedLanguage;
    const QString language = Orvel::normalizedLanguage(requested, languageList);
    // For an unchanged language nothing is reloaded, stored or announced.
    if (language == currentLanguage)
        return;

    loadQtTranslation(language);
    // For "de" this loads ":/translate/Translations/orvellib_de.qm" and then "<base>_de.qm" from
    // the same folder; a failed load is only logged.
    loadTranslation(libTranslator,
                    translationsFolder + QStringLiteral("orvellib_") + language + QStringLiteral(".qm"));
    loadTranslation(appTranslator,
                    translationsFolder + productTranslationBase() + QLatin1Char('_') + language
                        + QStringLiteral(".qm"));

    // A language forced for the whole system is not the user's own choice.
    if (forcedLanguage.isEmpty())
        settings.setValue(QLatin1String(languageKey), language);
    // Set only after all three translators are loaded, just before listeners are told.
    currentLanguage = language;
    emit languageChanged(language);
}

void OrvelApplication::loadQtTranslation(const QString& code)
{
    const QString fileName = QStringLiteral("qt_") + code + QStringLiteral(".qm");
    const QString resource = translationsFolder + fileName;
    // The copy in the resources comes first, then Qt's installed translations folder; English is
    // logged as loaded even when neither has a file.
    if (qtTranslator.load(resource)) {
        logLoaded(resource);
        return;
    }
    const bool loaded = qtTranslator.load(fileName, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // English needs no translation of Qt's texts.
    if (loaded || code == QLatin1String("en"))
        logLoaded(fileName);
    else
        logNotLoaded(fileName);
}

void OrvelApplication::loadTranslation(QTranslator& translator, const QString& path)
{
    if (translator.load(path))
        logLoaded(path);
    else
        logNotLoaded(path);
}

void OrvelApplication::fillLanguageCombo(QComboBox* box) const
{
    if (!box)
        return;
    box->clear();
    box->setIconSize(QSize(0, 0));
    // Only known languages that are also on the offered list are added, in the order of
    // knownLanguages.
    for (const Orvel::KnownLanguage& known : Orvel::knownLanguages()) {
        const QString code = QLatin1String(known.code);
        if (Orvel::isOfferedLanguage(code, languageList))
            box->addItem(QIcon(), QString::fromUtf8(known.nativeName), code);
    }
    // The language code is matched exactly and case-sensitively against the item data; with no
    // match the first item is selected, and the chooser is disabled while a language is forced.
    const int current = box->findData(currentLanguage, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(current >= 0 ? current : 0);
    box->setEnabled(forcedLanguage.isEmpty());
}
