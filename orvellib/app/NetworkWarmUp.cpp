/*
 * Brings up the SSL configuration ahead of use and logs SSL trouble without secrets: the warm-up
 * only touches the default configuration between two debug lines, and logged URLs lose their user
 * information and query.
 */
#include "orvellib/app/NetworkWarmUp.h"

#include "orvellib/log/LogCategories.h"

#include <QDebug>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace Orvel {

void warmUpSsl()
{
    qCDebug(kernelLogCategory, "OrvelApplication ctor: ssl init\n");
    QSslConfiguration::defaultConfiguration();
    qCDebug(kernelLogCategory, "OrvelApplication ctor: ssl done\n");
}

QUrl urlForLog(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

void logSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    if (errors.isEmpty())
        return;
    const QSslError& first = errors.first();
    // A null reply still logs the error, with an empty URL.
    const QUrl url = reply ? urlForLog(reply->request().url()) : QUrl();
    qCWarning(kernelLogCategory) << "SSL error:" << first.error() << first.errorString() << "on URL" << url;
}

}  // namespace Orvel
