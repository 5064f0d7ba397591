#pragma once

#include <QList>
#include <QSslError>
#include <QUrl>

class QNetworkReply;

namespace Orvel {

// Loads the system's certificates once, off the GUI thread, so that the
// first secure request does not wait for them.
void warmUpSsl();

// A URL as it may appear in the log: without user information and query.
QUrl urlForLog(const QUrl& url);

// Logs the first SSL error of a reply as a warning; no error is ignored.
void logSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

}  // namespace Orvel
