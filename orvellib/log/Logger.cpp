#include "orvellib/log/Logger.h"

#include "orvellib/log/LogFile.h"
#include "orvellib/log/LogHeader.h"
#include "orvellib/log/LogLine.h"
#include "orvellib/log/LogRuleSources.h"
#include "orvellib/log/SystemLog.h"
#include "orvellib/settings/JoinPath.h"
#include "orvellib/settings/Locations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

namespace Orvel {
namespace {

// The logger's process-wide state. It is never destroyed, so that threads
// still logging while the process exits find it intact.
struct LoggerState {
    std::vector<LogRule> rules = defaultLogRules();
    QString initErrors;
    QByteArray header;
    QString linePrefix;
    QString filePath;
    bool filePathSet = false;
    std::unique_ptr<QFile> file;
    bool fileTried = false;  // opening is tried once per process
    // What goes to standard error before the first line there: the failure to
    // open the file, if any, and the header.
    QByteArray standardErrorPrologue;
    bool standardErrorHeld = false;
    QByteArray heldStandardErrorLines;
    Qt::HANDLE mainThread = nullptr;
    QLoggingCategory::CategoryFilter previousFilter = nullptr;
    std::mutex mutex;
    bool initialised = false;
};

LoggerState& state()
{
    static LoggerState* const instance = new LoggerState;
    return *instance;
}

const bool shutdownRegistered = (std::atexit(shutdownLogger), state(), true);

void writeToStandardError(const QByteArray& text)
{
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
}

// Opens the file on the first message; called with the mutex held.
void initLogFile(LoggerState& logger)
{
    logger.fileTried = true;
    if (!logger.filePathSet)
        logger.filePath = joinPath(Locations::writable(LocationKind::Log), QStringLiteral("ORVEL.log"));
    logger.file = openLogFile(logger.filePath);
    if (logger.file) {
        logger.file->write(logger.header);
        logger.file->flush();
    } else {
        const QByteArray failure = "*** initLogFile() FAILED: can't open " + logger.filePath.toUtf8();
        nsLog(failure.constData());
        logger.standardErrorPrologue = failure + '\n';
    }
    logger.standardErrorPrologue += logger.header;
}

// Writes a line to standard error after the prologue, or holds it while a
// hold lasts; called with the mutex held.
void lineToStandardError(LoggerState& logger, const QByteArray& line)
{
    if (logger.standardErrorHeld)
        logger.heldStandardErrorLines += line;
    else
        writeToStandardError(std::exchange(logger.standardErrorPrologue, QByteArray()) + line);
}

// Ends a hold of standard error; called with the mutex held.
void endHold(LoggerState& logger, HeldLines held)
{
    logger.standardErrorHeld = false;
    const QByteArray lines = std::exchange(logger.heldStandardErrorLines, QByteArray());
    if (held == HeldLines::Written && !lines.isEmpty())
        lineToStandardError(logger, lines);
}

// Marks the current thread as inside the message handler for its lifetime.
class HandlerReentryGuard {
public:
    HandlerReentryGuard() { active() = true; }
    ~HandlerReentryGuard() { active() = false; }
    HandlerReentryGuard(const HandlerReentryGuard&) = delete;
    HandlerReentryGuard& operator=(const HandlerReentryGuard&) = delete;

    static bool& active()
    {
        thread_local bool inside = false;
        return inside;
    }
};

void reportInitErrors(LoggerState& logger)
{
    if (logger.initErrors.isEmpty())
        return;
    qCritical() << "Errors during Logger initialization:" << logger.initErrors;
    logger.initErrors.clear();
}

}  // namespace

void setLogFileName(const char* path)
{
    LoggerState& logger = state();
    std::lock_guard<std::mutex> lock(logger.mutex);
    if (logger.fileTried)
        return;
    logger.filePath = QString::fromUtf8(path);
    logger.filePathSet = true;
}

void initLogger()
{
    LoggerState& logger = state();
    if (logger.initialised)
        return;
    logger.initialised = true;

    const LogRuleSources sources = readLogRuleSources(logger.initErrors);
    logger.rules = buildLogRules(sources, logger.initErrors);
    logger.previousFilter = QLoggingCategory::installFilter(logCategoryFilter);
    logger.mainThread = QThread::currentThreadId();
    logger.header = buildLogHeader(logger.rules);
    logger.linePrefix = QStringLiteral("[%1] ").arg(QCoreApplication::applicationPid());
    qInstallMessageHandler(logMessageHandler);
    reportInitErrors(logger);
}

void shutdownLogger()
{
    LoggerState& logger = state();
    std::lock_guard<std::mutex> lock(logger.mutex);
    logger.fileTried = true;
    if (!logger.file || !logger.file->isOpen())
        return;
    logger.file->write(logger.linePrefix.toLatin1() + "*** Logger shutdown ***\n");
    logger.file.reset();
}

void logCategoryFilter(QLoggingCategory* category)
{
    const LoggerState& logger = state();
    bool matched = false;
    for (const LogRule& rule : logger.rules) {
        if (!rule.matches(category->categoryName()))
            continue;
        matched = true;
        const int level = rule.level;
        category->setEnabled(QtDebugMsg, level == LogRule::Debug);
        category->setEnabled(QtInfoMsg, level == LogRule::Debug || level == LogRule::Info);
        category->setEnabled(QtWarningMsg,
                             level == LogRule::Debug || level == LogRule::Info || level == LogRule::Warning);
        category->setEnabled(QtCriticalMsg, level != LogRule::Fatal);
    }
    if (!matched && logger.previousFilter)
        logger.previousFilter(category);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (HandlerReentryGuard::active()) {
        // A message raised while this thread writes a line (the mutex is held).
        writeToStandardError(message.toUtf8() + '\n');
        return;
    }
    HandlerReentryGuard guard;
    LoggerState& logger = state();
    std::lock_guard<std::mutex> lock(logger.mutex);
    if (!logger.fileTried)
        initLogFile(logger);

    const bool onMainThread = QThread::currentThreadId() == logger.mainThread;
    const QByteArray line = formatLogLine(logger.linePrefix,
                                          onMainThread ? QStringLiteral("main") : currentThreadIdText(), type,
                                          context, message)
                                .toUtf8();
    nsLog(line.constData());
    // Qt ends the process after a fatal message: what is held goes out first.
    if (type == QtFatalMsg && logger.standardErrorHeld)
        endHold(logger, HeldLines::Written);
    lineToStandardError(logger, line);
    if (logger.file) {
        logger.file->write(line);
        logger.file->flush();
    }
}

void holdStandardError()
{
    LoggerState& logger = state();
    std::lock_guard<std::mutex> lock(logger.mutex);
    logger.standardErrorHeld = true;
}

void endStandardErrorHold(HeldLines held)
{
    LoggerState& logger = state();
    std::lock_guard<std::mutex> lock(logger.mutex);
    endHold(logger, held);
}

const std::vector<LogRule>& activeLogRules()
{
    return state().rules;
}

}  // namespace Orvel
