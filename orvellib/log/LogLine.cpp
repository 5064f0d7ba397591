/*
 * Formats one log line from a process prefix, a thread label, the message type and context, and
 * the text. typeText gives the bracketed type and opens the category's bracket; sourceText adds
 * the file, line and function only for critical and fatal messages.
 */
#include "orvellib/log/LogLine.h"

#include <QTime>

namespace Orvel {
namespace {

QString typeText(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("[dbg] [");
    case QtInfoMsg:
        return QStringLiteral("[inf] [");
    case QtWarningMsg:
        return QStringLiteral("[wrn] [");
    case QtCriticalMsg:
        return QStringLiteral("[crt] [");
    case QtFatalMsg:
        return QStringLiteral("[fatal] [");
    }
    // A type outside the known ones is shown by its number, as "[#7] [".
    return QStringLiteral("[#%1] [").arg(int(type));
}

QString sourceText(const QMessageLogContext& context)
{
    // A context with neither file nor function adds nothing, not even brackets.
    if (!context.file && !context.function)
        return {};
    QString source = QStringLiteral("[");
    if (context.file)
        source += QString::fromUtf8(context.file) + QLatin1Char(':') + QString::number(context.line);
    if (context.function) {
        if (context.file)
            source += QLatin1Char(' ');
        source += QString::fromUtf8(context.function);
    }
    return source + QStringLiteral("] ");
}

}  // namespace

QString formatLogLine(const QString& prefix, const QString& thread, QtMsgType type,
                      const QMessageLogContext& context, const QString& message)
{
    QString line;
    line.reserve(1024);
    line += prefix;
    line += QTime::currentTime().toString(QStringLiteral("[hh:mm:ss] "));
    line += QLatin1Char('[') + thread + QStringLiteral("] ");
    line += typeText(type);
    // The category name is inserted without a check for null, then closes the bracket opened by
    // typeText.
    line += QString::fromUtf8(context.category) + QStringLiteral("] ");
    if (type == QtCriticalMsg || type == QtFatalMsg)
        line += sourceText(context);
    line += message;
    // A message that already ends in a newline does not get a second one.
    if (!line.endsWith(QLatin1Char('\n')))
        line += QLatin1Char('\n');
    return line;
}

}  // namespace Orvel
