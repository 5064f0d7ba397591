// A small program around the application library for tests that need a
// process of their own: the command-line options, and the logger, which keeps
// once-per-process state.
//
//   orvellib_app_driver <option>...             answers the informational options
//   orvellib_app_driver <log file|->            logs a fixed set of messages and exits
//   orvellib_app_driver <log file|-> repaint    shows a dialog, repaints it and exits
//   orvellib_app_driver <log file|-> hold <end> logs while standard error is held, then
//                                               ends the hold: written, dropped or fatal
#include "orvellib/app/CommandLine.h"
#include "orvellib/log/Logger.h"
#include "orvellib/log/StandardErrorHold.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageLogger>
#include <QPushButton>
#include <QVBoxLayout>

#include <sys/prctl.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

void logMessages()
{
    qCCritical(Orvel::kernelLogCategory) << "critical from main";
    qCDebug(Orvel::kernelLogCategory) << "kernel debug";
    qCWarning(Orvel::guiLogCategory) << "gui warning";
    qCInfo(Orvel::guiLogCategory) << "gui info";
    const QLoggingCategory qtCategory("qt.applib");
    qCWarning(qtCategory) << "qt warning";
    qCInfo(qtCategory) << "qt info";
    qCDebug(qtCategory) << "qt debug";
    QMessageLogger("source.cpp", 42, "sourceFunction", "lib.kernel").critical("with source");
    QMessageLogger(nullptr, 0, "onlyFunction", "lib.kernel").critical("with function");
    qCritical("ends with newline\n");
    qCritical("[reenter] triggers a nested message");
    std::thread([] { qCCritical(Orvel::kernelLogCategory) << "critical from worker"; }).join();
}

// Several threads logging at once, to show that their lines never interleave.
void logBurst()
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                qCCritical(Orvel::kernelLogCategory, "burst %d.%d", t, i);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

// A small dialog shown and painted over and over, as an open window is.
void repaintDialog(int argc, char** argv)
{
    QApplication application(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Brush strokes")));
    layout->addWidget(new QPushButton(QStringLiteral("Paint")));
    dialog.show();
    QApplication::processEvents();
    for (int i = 0; i < 20; ++i) {
        dialog.repaint();
        QApplication::processEvents();
    }
    qCCritical(Orvel::kernelLogCategory) << "dialog repainted";
}

// Logs a line while the logger's standard error is held, then ends the hold
// as `end` says: "written", "dropped" (kept in the log file), or "fatal" (a
// fatal message, which ends the process; without a core dump), and logs a line after it.
void logWhileHeld(const char* end)
{
    const QMessageLogger kernel(nullptr, 0, nullptr, "lib.kernel");
    {
        Orvel::StandardErrorHold hold;
        kernel.critical("held line");
        if (std::strcmp(end, "dropped") == 0)
            hold.keepHeldLinesInLogFile();
        if (std::strcmp(end, "fatal") == 0) {
            ::prctl(PR_SET_DUMPABLE, 0);
            QMessageLogger(nullptr, 0, nullptr).fatal("fatal message");
        }
    }
    kernel.critical("after the hold");
}

}  // namespace

int main(int argc, char** argv)
{
    if (Orvel::handleCommandLine(&argc, &argv))
        return 0;
    if (argc > 1 && std::strcmp(argv[1], "-") != 0)
        Orvel::setLogFileName(argv[1]);
    Orvel::initLogger();
    Orvel::initLogger();
    if (argc > 2 && std::strcmp(argv[2], "repaint") == 0) {
        repaintDialog(argc, argv);
    } else if (argc > 3 && std::strcmp(argv[2], "hold") == 0) {
        logWhileHeld(argv[3]);
    } else {
        logMessages();
        logBurst();
    }
    Orvel::shutdownLogger();
    qCritical("after shutdown");
    return 0;
}
