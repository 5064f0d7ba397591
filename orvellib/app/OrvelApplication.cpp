/*
 * Implements the application object's set-up and teardown, style installation, settings groups and
 * file-open handling. The constructor registers the resources and installs the translators before
 * it picks a language, because switching languages loads translation files from the resource
 * folder; the destructor undoes these steps in reverse once the SSL warm-up has ended. The style
 * host's styleInstalled drives the scale and style signals. File-open events go to a receiver when
 * one is set, else existing files are kept in pendingOpenFiles.
 */
#include "orvellib/app/OrvelApplication.h"

#include "orvellib/app/AppIcon.h"
#include "orvellib/app/LanguageCodes.h"
#include "orvellib/app/NetworkWarmUp.h"
#include "orvellib/base/ProductIdentity.h"
#include "orvellib/log/LogCategories.h"
#include "orvellib/log/Logger.h"
#include "orvellib/settings/Locations.h"
#include "orvellib/style/ApplyStyle.h"
#include "orvellib/style/StyleSelection.h"
#include "orvellib/style/support/UIScale.h"

#include <QDebug>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QNetworkReply>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The maker's internet domain, given to Qt as the organisation domain.
constexpr char makerDomain[] = "orvel.com";

}  // namespace

// The compiled-in resource bundles; their init functions live at global scope,
// so these must too.
static void registerResources()
{
    // Registered in this order and released in the reverse order by unregisterResources.
    Q_INIT_RESOURCE(orvellib_app);
    Q_INIT_RESOURCE(orvellib_fonts);
    Q_INIT_RESOURCE(orvellib_translations);
}

static void unregisterResources()
{
    Q_CLEANUP_RESOURCE(orvellib_translations);
    Q_CLEANUP_RESOURCE(orvellib_fonts);
    Q_CLEANUP_RESOURCE(orvellib_app);
}

using Orvel::kernelLogCategory;

// Uses the product's display name as the settings name.
OrvelApplication::OrvelApplication(int& argc, char** argv)
    : OrvelApplication(argc, argv, Orvel::productDisplayName())
{
}

// settingsStore keeps a pointer to settings, which works because settings is declared before it
// and so is constructed first; languageList holds the default list until readLanguageList replaces
// it.
OrvelApplication::OrvelApplication(int& argc, char** argv, const QString& settingsName)
    : QApplication(argc, argv)
    , languageList(QLatin1String(Orvel::defaultLanguageList))
    , settings(QSettings::UserScope, Orvel::organizationName(), settingsName)
    , settingsStore(&settings)
{
    qCDebug(kernelLogCategory) << "OrvelApplication ctor" << Orvel::productVersionString();

    qCDebug(kernelLogCategory, "OrvelApplication ctor: init logger\n");
    Orvel::initLogger();
    qCDebug(kernelLogCategory, "OrvelApplication ctor: logger done\n");

    qCDebug(kernelLogCategory, "OrvelApplication ctor: init qrc\n");
    registerResources();
    qCDebug(kernelLogCategory, "OrvelApplication ctor: qrc done\n");

    qCDebug(kernelLogCategory, "OrvelApplication ctor: init translations\n");
    // The translators are still empty here and are filled by switchLanguage; Qt searches installed
    // translators in reverse order of installation, so the application's texts win over the
    // library's and Qt's.
    installTranslator(&qtTranslator);
    installTranslator(&libTranslator);
    installTranslator(&appTranslator);
    qCDebug(kernelLogCategory, "OrvelApplication ctor: translations done\n");

    qCDebug(kernelLogCategory, "OrvelApplication ctor: set lang\n");
    // Must run before switchLanguage so that a forced language and the offered list are known.
    readLanguageList();
    QString language = settings.value(QLatin1String(languageKey), QString()).toString();
    if (language.isEmpty())
        language = QString::fromLatin1(systemLanguage());
    // currentLanguage is still empty, so a non-empty normalized code passes switchLanguage's
    // unchanged-language check and the translations get loaded.
    switchLanguage(language.toLower());
    qCDebug(kernelLogCategory, "OrvelApplication ctor: lang done\n");

    setOrganizationName(Orvel::organizationName());
    setOrganizationDomain(QLatin1String(makerDomain));
    setApplicationName(Orvel::productDisplayName());
    // Closing every window does not end the event loop; quit must be called.
    setQuitOnLastWindowClosed(false);
    icon = Orvel::loadAppIcon();
    setWindowIcon(icon);
    qCDebug(kernelLogCategory, "OrvelApplication ctor: icon done\n");

    noInternet = settings.value(QStringLiteral("NoInternet"), false).toBool();
    // argc is a reference, so after QApplication's constructor this loop sees only the arguments
    // left once Qt removed its own options.
    arguments.clear();
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    qCDebug(kernelLogCategory, "OrvelApplication ctor: params done\n");

    qCDebug(kernelLogCategory, "OrvelApplication ctor: async ssl\n");
    // Connected before the future is set so that finished cannot be missed; with NoInternet set no
    // future is started, OnNetInit never runs and netReady stays false.
    connect(&sslWatcher, &QFutureWatcher<void>::finished, this, &OrvelApplication::OnNetInit);
    if (!noInternet)
        sslWatcher.setFuture(QtConcurrent::run(&Orvel::warmUpSsl));
    // The errors are only logged and not ignored, so the affected request still fails.
    connect(&networkManager, &QNetworkAccessManager::sslErrors, this, &Orvel::logSslErrors);
    qCDebug(kernelLogCategory, "OrvelApplication ctor: done\n");

    installStyleFromSettings();
}

OrvelApplication::~OrvelApplication()
{
    qCDebug(kernelLogCategory, "OrvelApplication dtor.0\n");
    // The warm-up runs on a pool thread that outlives this object: let it end
    // before anything it may report to goes away.
    sslWatcher.disconnect(this);
    sslWatcher.waitForFinished();
    // Removed in the reverse order of installation.
    removeTranslator(&appTranslator);
    removeTranslator(&libTranslator);
    removeTranslator(&qtTranslator);
    settings.sync();
    unregisterResources();
    qCDebug(kernelLogCategory, "OrvelApplication dtor.+\n");
}

void OrvelApplication::installStyleFromSettings()
{
    using namespace Orvel::Style;
    const QString stored = settingsGroup(QString()).value(QStringLiteral("Style")).toString();
    QStyle* style = createStyle(resolveStyleName(stored));
    const double fallback = defaultUIScale();
    bool isNumber = false;
    double scale = settingsGroup(QString()).value(QStringLiteral("UIScale"), fallback).toDouble(&isNumber);
    applyStyle(style, isNumber ? scale : fallback);
}

// Examples: base "" and path "A" give "A"; base "B" and path "" give "B"; base "B" and path "A"
// give "B/A".
Orvel::SettingsGroupRW OrvelApplication::settingsGroup(const QString& path)
{
    QString group;
    if (settingsGroupBase.isEmpty())
        group = path;
    else if (path.isEmpty())
        group = settingsGroupBase;
    else
        group = settingsGroupBase + QLatin1Char('/') + path;
    return Orvel::SettingsGroupRW(&settingsStore, group);
}

void OrvelApplication::setStyleScale(double scale)
{
    // Exact comparison: setting the same scale again emits nothing.
    if (scale == currentScale)
        return;
    currentScale = scale;
    emit styleScaleChanged(scale);
}

void OrvelApplication::emitStyleChanged()
{
    emit styleChanged();
}

bool OrvelApplication::showOldStyle()
{
    return settingsGroup(QString()).value(QStringLiteral("Preferences/ShowOldStyle"), false).toBool();
}

// Called by the style host after a style is installed: the scale signal fires only when the scale
// changed, styleChanged fires every time.
void OrvelApplication::styleInstalled(double scale)
{
    setStyleScale(scale);
    emitStyleChanged();
}

void OrvelApplication::quit()
{
    // Listeners hear quitting before the event loop is told to exit.
    emit quitting();
    QCoreApplication::quit();
}

void OrvelApplication::translateUi() {}

void OrvelApplication::OnNetInit()
{
    // Runs on the GUI thread, through the watcher's finished signal once the warm-up ends.
    netReady = true;
    emit networkReady();
}

bool OrvelApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        const QString file = static_cast<QFileOpenEvent*>(event)->file();
        const bool exists = QFileInfo::exists(file);
        // fileOpenReceiver is a QPointer and becomes null when its object is destroyed, after
        // which existing files are queued again. A missing file is never forwarded or queued, and
        // a queued file's event still goes on to QApplication.
        if (fileOpenReceiver) {
            if (exists) {
                QCoreApplication::postEvent(fileOpenReceiver, new QFileOpenEvent(file));
                return true;
            }
        } else if (exists) {
            pendingOpenFiles << file;
        }
    }
    return QApplication::event(event);
}
