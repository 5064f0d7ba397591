// The render application with one test hook: every modal dialog is closed as
// soon as an event loop runs, standing in for the user who closes the About
// box. The hook is installed through Qt's start-up routines, so VMain runs
// unchanged.

#include "service/VMain.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

constexpr int kCloseCheckMs = 50;

void closeModalDialogs()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    timer->start(kCloseCheckMs);
}

}  // namespace

int main(int argc, char** argv)
{
    qAddPreRoutine(&closeModalDialogs);
    return Pentimor::VMain(argc, argv);
}
