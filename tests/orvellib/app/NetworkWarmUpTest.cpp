#include "orvellib/app/NetworkWarmUp.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

namespace {

// A reply that only carries its request, for the SSL error log.
class RequestOnlyReply : public QNetworkReply {
public:
    explicit RequestOnlyReply(const QUrl& url) { setRequest(QNetworkRequest(url)); }
    void abort() override {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

QString capturedWarning;

void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        capturedWarning = message;
}

TEST(NetworkWarmUp, LoggedUrlsCarryNoCredentialsOrQuery)
{
    const QUrl url(QStringLiteral("https://user:secret@example.com:8443/path/file?token=abc&x=1#part"));
    EXPECT_EQ(Orvel::urlForLog(url).toString(), QStringLiteral("https://example.com:8443/path/file#part"));

    RequestOnlyReply reply(url);
    capturedWarning.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    Orvel::logSslErrors(&reply, {QSslError(QSslError::CertificateExpired)});
    Orvel::logSslErrors(&reply, {});
    qInstallMessageHandler(previous);

    EXPECT_TRUE(capturedWarning.startsWith(QStringLiteral("SSL error:"))) << capturedWarning.toStdString();
    EXPECT_TRUE(capturedWarning.contains(QStringLiteral("on URL")));
    EXPECT_TRUE(capturedWarning.contains(QStringLiteral("example.com")));
    EXPECT_FALSE(capturedWarning.contains(QStringLiteral("secret")));
    EXPECT_FALSE(capturedWarning.contains(QStringLiteral("user")));
    EXPECT_FALSE(capturedWarning.contains(QStringLiteral("token")));
}

}  // namespace
