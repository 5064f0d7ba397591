// The application object's calls onto the GUI thread: message boxes and
// arbitrary functions, and the choice of a parent window for dialogs.
#include "orvellib/app/OrvelApplication.h"

#include "orvellib/gui/dialogs/LargestVisibleWindow.h"
#include "orvellib/gui/dialogs/OrvelMessageBox.h"
#include "orvellib/style/StyleQueries.h"

#include <QThread>

// Shared by every thread; guiCallMutex guards parkedGuiCall, which holds the one function being
// handed to the GUI thread.
std::mutex OrvelApplication::guiCallMutex;
std::function<void()> OrvelApplication::parkedGuiCall;

namespace {

// The types a queued show_dialog call carries across threads.
void registerDialogArgumentTypes()
{
    // A function-local static is initialised once, even with several threads calling, so these
    // types are registered before the first queued show_dialog call needs them.
    static const bool registered = [] {
        qRegisterMetaType<QMessageBox::StandardButtons>("QMessageBox::StandardButtons");
        qRegisterMetaType<QMessageBox::Icon>("QMessageBox::Icon");
        qRegisterMetaType<int*>("int*");
        return true;
    }();
    (void)registered;
}

bool onThreadOf(const QObject* object)
{
    return QThread::currentThread() == object->thread();
}

}  // namespace

void OrvelApplication::show_dialog(QString title, QString msg, QMessageBox::StandardButtons buttons,
                                   QMessageBox::Icon ico, int* pRes)
{
    // Off the GUI thread the call is repeated on it by name and this thread waits; the repeat
    // takes the on-thread branch. pRes may point into the caller's stack because the caller blocks
    // until the box closes.
    if (!onThreadOf(this)) {
        registerDialogArgumentTypes();
        QMetaObject::invokeMethod(this, "show_dialog", Qt::BlockingQueuedConnection, Q_ARG(QString, title),
                                  Q_ARG(QString, msg), Q_ARG(QMessageBox::StandardButtons, buttons),
                                  Q_ARG(QMessageBox::Icon, ico), Q_ARG(int*, pRes));
        return;
    }
    QWidget* parent = find_dialog_parent();
    int result = 0;
    if (Orvel::Style::isDarkProduct()) {
        // The dark product's own box gets the icon and buttons passed on as plain int values.
        OrvelMessageBox box(int(ico), title, msg, QDialogButtonBox::StandardButtons(int(buttons)), parent);
        result = box.exec();
    } else {
        QMessageBox box(ico, title, msg, buttons, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        result = box.exec();
    }
    // pRes may be null, and then the result is dropped.
    if (pRes)
        *pRes = result;
}

void OrvelApplication::do_in_gui_thread(std::function<void()> fn)
{
    if (!fn)
        return;
    if (onThreadOf(this)) {
        fn();
        return;
    }
    // The lock is held across the blocking call, so only one function is parked at a time; it is
    // cleared once the GUI thread has run it.
    std::lock_guard<std::mutex> lock(guiCallMutex);
    parkedGuiCall = std::move(fn);
    QMetaObject::invokeMethod(this, "do_in_gui_thread_internal", Qt::BlockingQueuedConnection);
    parkedGuiCall = nullptr;
}

void OrvelApplication::do_in_gui_thread_internal()
{
    // The check keeps a call with nothing parked from doing anything.
    if (parkedGuiCall)
        parkedGuiCall();
}

QWidget* OrvelApplication::find_dialog_parent()
{
    return Orvel::GUI::largestVisibleWindow();
}
