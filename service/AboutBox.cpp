/*
 * Shows the modal About box with the product's display name and version, and can close it on its
 * own once a caller's check answers false.
 */
#include "service/AboutBox.h"

#include "orvellib/base/ProductIdentity.h"
#include "orvellib/gui/dialogs/OrvelMessageBox.h"

#include <QCoreApplication>
#include <QTimer>

namespace Pentimor {

namespace {

constexpr int kStayOpenCheckMs = 100;
constexpr int kInformationIcon = 1;

QString aboutTitle()
{
    return QCoreApplication::translate("AboutBox", "About %1").arg(Orvel::productDisplayName());
}

QString aboutText()
{
    return QCoreApplication::translate("AboutBox", "ORVEL %1\nVersion %2")
        .arg(Orvel::productDisplayName(), Orvel::productVersionString());
}

}  // namespace

void showAboutBox(const std::function<bool()>& stayOpen)
{
    OrvelMessageBox box(kInformationIcon, aboutTitle(), aboutText(), QDialogButtonBox::Ok, nullptr);
    // The timer lives on the stack until exec() returns, and exec()'s event loop fires it every
    // 100 ms. Each tick asks stayOpen and rejects the box on false, so capturing both by reference
    // holds.
    QTimer watch;
    if (stayOpen) {
        QObject::connect(&watch, &QTimer::timeout, &box, [&box, &stayOpen] {
            if (!stayOpen())
                box.reject();
        });
        watch.start(kStayOpenCheckMs);
    }
    box.exec();
}

}  // namespace Pentimor
