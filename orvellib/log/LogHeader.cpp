/*
 * Assembles the text block that starts a log: star rules around labelled lines for the start time,
 * executable path, version, OS, processor, PID and calling thread, then the active rules one per
 * line. The whole block is returned as UTF-8.
 */
#include "orvellib/log/LogHeader.h"

#include "orvellib/base/ExecutablePath.h"
#include "orvellib/base/ProductIdentity.h"
#include "orvellib/log/SystemInfoLine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSysInfo>
#include <QThread>

namespace Orvel {
namespace {

QString processPath()
{
    const QString path = executablePath();
    // The application's own path is used when executablePath gives an empty string.
    return path.isEmpty() ? QCoreApplication::applicationFilePath() : path;
}

QString versionText()
{
    const QString applicationVersion = QCoreApplication::applicationVersion();
    const QString productVersion = productVersionString();
    // Both versions are shown, joined by " / ", only when the application version is set and the
    // product version does not already start with it; otherwise the product version stands alone.
    if (!applicationVersion.isEmpty() && !productVersion.startsWith(applicationVersion))
        return applicationVersion + QStringLiteral(" / ") + productVersion;
    return productVersion;
}

}  // namespace

QString currentThreadIdText()
{
    // The thread handle's value is printed as lower-case hexadecimal without a prefix.
    return QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()), 16);
}

QByteArray buildLogHeader(const std::vector<LogRule>& rules)
{
    const QString stars(40, QLatin1Char('*'));
    QString header;
    // Reserving room up front avoids repeated growth while the lines are appended.
    header.reserve(4096);
    header += stars;
    header += QStringLiteral("\nStarted  : ")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    header += QStringLiteral("\nProcess  : ") + processPath();
    header += QStringLiteral("\nVersion  : ") + versionText();
    header += QStringLiteral("\nOS       : ") + QSysInfo::prettyProductName();
    header += QStringLiteral("\nCPU      : ") + QString::fromStdString(systemInfoLine());
    header += QStringLiteral("\nPID      : ") + QString::number(QCoreApplication::applicationPid());
    // The calling thread is labelled main.
    header += QStringLiteral("\nThread ID: ") + currentThreadIdText() + QStringLiteral(" - main");
    header += QLatin1Char('\n') + stars + QLatin1Char('\n');
    header += QStringLiteral("Active Log Rules:\n");
    // Each rule is written back in the same form that parseLogRules reads, such as
    // "lib.gui*=debug".
    for (const LogRule& rule : rules)
        header += QString::fromUtf8(rule.toText()) + QLatin1Char('\n');
    header += stars + QLatin1Char('\n');
    return header.toUtf8();
}

}  // namespace Orvel
