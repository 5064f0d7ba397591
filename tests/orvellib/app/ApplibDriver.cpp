// A small program around the application library for tests that need a
// process of their own: the command-line options, and the logger, which keeps
// once-per-process state.
//
//   orvellib_app_driver <option>...             answers the informational options
//   orvellib_app_driver <log file|->            logs a fixed set of messages and exits
//   orvellib_app_driver <log file|-> repaint    shows a dialog, repaints it and exits
#include "orvellib/app/CommandLine.h"
#include "orvellib/log/Logger.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageLogger>
#include <QPushButton>
#include <QVBoxLayout>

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
    } else {
        logMessages();
        logBurst();
    }
    Orvel::shutdownLogger();
    qCritical("after shutdown");
    return 0;
}
