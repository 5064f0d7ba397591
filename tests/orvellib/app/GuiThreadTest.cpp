// Calls onto the GUI thread from a worker thread while the GUI thread runs an
// event loop. Debian's Qt is not built for ThreadSanitizer, so this executable
// is left out of thread-sanitizer builds.
#include "ApplicationTestMain.h"
#include "tests/support/ModalHelper.h"

#include "orvellib/app/OrvelApplication.h"

#include <QEventLoop>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

void prepareApplicationSettings(QSettings& user, QSettings&)
{
    user.setValue(QStringLiteral("NoInternet"), true);
}

namespace {

OrvelApplication& app()
{
    return *qobject_cast<OrvelApplication*>(QCoreApplication::instance());
}

// Runs work on a worker thread while the GUI thread runs an event loop until it ends.
void runOnWorker(const std::function<void()>& work)
{
    QEventLoop loop;
    std::thread worker([&] {
        work();
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
}

TEST(OrvelApplicationGuiThread, ShowDialogFromAWorkerWaitsForTheBox)
{
    Pentimor::Test::whenModalShown([](QWidget* box) {
        EXPECT_EQ(box->thread(), QCoreApplication::instance()->thread());
        const auto buttons = box->findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            if (button->text().contains(QStringLiteral("Cancel"))
                || button->text().contains(QStringLiteral("Abbrechen")))
                button->click();
        }
    });
    int result = -5;
    runOnWorker([&] {
        app().show_dialog(QStringLiteral("Title"), QStringLiteral("From a worker"),
                          QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning, &result);
    });
    EXPECT_EQ(result, int(QMessageBox::Cancel));
}

TEST(OrvelApplicationGuiThread, DoInGuiThreadRunsTheFunctionThereAndWaits)
{
    std::atomic<bool> ranOnGuiThread {false};
    runOnWorker([&] {
        app().do_in_gui_thread([&] { ranOnGuiThread = QThread::currentThread() == app().thread(); });
        EXPECT_TRUE(ranOnGuiThread.load());
    });
    bool ranDirectly = false;
    app().do_in_gui_thread([&] { ranDirectly = true; });
    EXPECT_TRUE(ranDirectly);
    app().do_in_gui_thread(nullptr);
}

}  // namespace
