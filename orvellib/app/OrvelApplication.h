#pragma once

#include "orvellib/settings/SettingsGroup.h"
#include "orvellib/settings/TSettings.h"
#include "orvellib/style/StyleHost.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QIcon>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <mutex>

class QComboBox;

// The process's application object. Its constructor brings the library up in
// a fixed order: logger, compiled-in resources, translations and language,
// application identity and icon, arguments, the network warm-up, and the style
// chosen in the settings at the stored UI scale. It owns the settings store,
// the three translators and the current UI scale, announces language, scale
// and style changes, and runs message boxes and functions on the GUI thread.
// As the styles' host it answers their settings and learns of installed styles.
class OrvelApplication : public QApplication, public Orvel::Style::StyleHost {
    Q_OBJECT

public:
    OrvelApplication(int& argc, char** argv);
    OrvelApplication(int& argc, char** argv, const QString& settingsName);
    ~OrvelApplication() override;

    // A read-write view of the settings below settingsGroupBase + "/" + path.
    Orvel::SettingsGroupRW settingsGroup(const QString& path);
    void emitStyleChanged();

    // Fills a language chooser with the offered languages and selects the current one.
    void fillLanguageCombo(QComboBox* box) const;
    // The user's preferred language as a two-letter code, or "en".
    static const char* systemLanguage();

    const QString& language() const { return currentLanguage; }
    const QString& offeredLanguages() const { return languageList; }
    const QString& forcedLanguageCode() const { return forcedLanguage; }
    const QStringList& commandLineArguments() const { return arguments; }
    const QStringList& filesToOpen() const { return pendingOpenFiles; }
    const QIcon& applicationIcon() const { return icon; }
    double styleScale() const { return currentScale; }
    bool isNetworkReady() const { return netReady; }

signals:
    void languageChanged(QString code);
    void styleScaleChanged(double scale);
    void styleChanged();
    void quitting();
    void networkReady();

public slots:
    void switchLanguage(QString code);
    void setStyleScale(double scale);
    void quit();
    // Shows a message box on the GUI thread and stores the pressed button in
    // *pRes when given. From another thread the call is queued to the GUI
    // thread and blocks until the box is closed. Such a queued call is served
    // only while an event loop runs on the GUI thread: the render
    // application's main thread runs none outside its own modal dialogs, so
    // from a worker thread this blocks until such a dialog runs.
    void show_dialog(QString title, QString msg, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                     QMessageBox::Icon ico = QMessageBox::NoIcon, int* pRes = nullptr);
    // Runs fn on the GUI thread: at once on it; from another thread as a
    // blocking queued call, with the same limitation as show_dialog (served
    // only while an event loop runs on the GUI thread). Calls from several
    // threads are serialised.
    void do_in_gui_thread(std::function<void()> fn);
    void translateUi();
    // The largest visible top-level window, a parent for dialogs; null when none is visible.
    QWidget* find_dialog_parent();

private slots:
    void OnNetInit();
    void do_in_gui_thread_internal();

protected:
    bool event(QEvent* event) override;

private:
    bool showOldStyle() override;
    void styleInstalled(double scale) override;
    void readLanguageList();
    void installStyleFromSettings();
    void loadQtTranslation(const QString& code);
    void loadTranslation(QTranslator& translator, const QString& path);

    QString languageList;
    QString forcedLanguage;
    QTranslator appTranslator;
    QTranslator libTranslator;
    QTranslator qtTranslator;
    QString settingsGroupBase;
    QSettings settings;
    Orvel::TSettings<QSettings> settingsStore;
    QString currentLanguage;
    QStringList arguments;
    QIcon icon;
    QStringList pendingOpenFiles;
    double currentScale = 1.0;
    QPointer<QObject> fileOpenReceiver;
    bool netReady = false;
    QFutureWatcher<void> sslWatcher;
    QNetworkAccessManager networkManager;
    bool noInternet = false;

    // The settings key of the language last applied.
    static constexpr char languageKey[] = "LangNo";
    static std::mutex guiCallMutex;
    static std::function<void()> parkedGuiCall;
};
