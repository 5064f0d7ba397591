/*
 * Runs a separate driver process that logs a fixed set of messages, then checks the log file,
 * standard error and a file that receives the system-log copy. Each test gets a scoped environment
 * whose APPLIB_SYSLOG_FILE points into the test folder. runLogger starts the driver with a log
 * path and records a failure on a nonzero exit; extra driver arguments select modes such as hold
 * or repaint. Lines are matched against a pattern for the pid, time and thread prefix, and helpers
 * write a previous log of a chosen age or set the umask for a scope.
 */
#include "tests/orvellib/app/DriverProcess.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the driver, which logs a fixed set of messages, in its own home.
class LoggerProcessTest : public ::testing::Test {
protected:
    // Sends the system-log copy of each line to a file inside the test folder so tests can read it
    // back.
    LoggerProcessTest() { environment.set("APPLIB_SYSLOG_FILE", environment.path("syslog.txt")); }

    QString path(const char* relative) const { return QString::fromStdString(environment.path(relative)); }
    QString logPath() const { return path("app.log"); }

    DriverResult runLogger(const QString& logFile)
    {
        const DriverResult result = runDriver({logFile});
        // On a nonzero exit the failure shows standard error to explain it; the result is still
        // returned so the test can go on checking.
        EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
        return result;
    }

    static QString read(const QString& file)
    {
        QFile f(file);
        // A missing or unreadable file yields an empty string, so the checks that follow fail
        // instead of throwing.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    void writeOldLog(const QByteArray& content, int hoursAgo) const
    {
        QFile file(logPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.flush();
        // Backdates the modification time so the logger sees the file as hoursAgo hours old. The
        // flush comes first so no buffered write moves the time again when the file closes.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * hoursAgo),
                                     QFileDevice::FileModificationTime));
    }

    Pentimor::Test::ScopedTestEnvironment environment;
};

// Sets the process's file creation mask and gives the previous one back at
// the end of the scope, also when an assertion leaves the test early.
class ScopedUmask {
public:
    // umask returns the mask it replaces, which is kept so the destructor can restore it.
    explicit ScopedUmask(mode_t mask)
        : previous_(::umask(mask))
    {
    }
    ~ScopedUmask() { ::umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous_;
};

// The pid, time and thread fields of a line, for a regular expression.
const QString linePattern = QStringLiteral(R"(^\[(\d+)\] \[\d\d:\d\d:\d\d\] \[%1\] %2$)");

bool hasLine(const QString& text, const QString& thread, const QString& rest)
{
    // Only rest is escaped, so thread may itself be a regular expression such as '[0-9a-f]+'.
    // MultilineOption lets ^ and $ match at every line of the text.
    const QRegularExpression pattern(linePattern.arg(thread, QRegularExpression::escape(rest)),
                                     QRegularExpression::MultilineOption);
    return pattern.match(text).hasMatch();
}

TEST_F(LoggerProcessTest, WritesTheHeaderAndOneLinePerMessage)
{
    // With no rules set, the header must list only the two default rules.
    environment.set("ORVEL_LOG_RULES", std::nullopt);
    const DriverResult result = runLogger(logPath());
    const QString log = read(logPath());

    const QString stars(40, QLatin1Char('*'));
    // The header fields are fixed in order and spacing. CPU and PID are captured so the CPU text
    // can be checked and the PID compared with later lines.
    const QRegularExpression header(
        QStringLiteral(
            "^\\*{40}\nStarted  : \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\nProcess  : %1\n"
            "Version  : 1\\.2\\.88\\.30723 plugin\nOS       : .+\nCPU      : (.+)\nPID      : (\\d+)\n"
            "Thread ID: [0-9a-f]+ - main\n\\*{40}\nActive Log Rules:\n\\*=critical\nqt\\*=warning\n\\*{40}\n")
            .arg(QRegularExpression::escape(QStringLiteral(APPLIB_DRIVER))));
    const QRegularExpressionMatch match = header.match(log);
    ASSERT_TRUE(match.hasMatch()) << log.toStdString();
    // CPU reads either UNKNOWN or a description that includes a core count.
    EXPECT_TRUE(match.captured(1) == QStringLiteral("UNKNOWN")
                || match.captured(1).contains(QStringLiteral(", cores: ")));
    const QString pid = match.captured(2);

    EXPECT_TRUE(hasLine(log, QStringLiteral("main"), QStringLiteral("[crt] [lib.kernel] critical from main")));
    EXPECT_TRUE(hasLine(log, QStringLiteral("main"),
                        QStringLiteral("[crt] [lib.kernel] [source.cpp:42 sourceFunction] with source")));
    EXPECT_TRUE(
        hasLine(log, QStringLiteral("main"), QStringLiteral("[crt] [lib.kernel] [onlyFunction] with function")));
    EXPECT_TRUE(hasLine(log, QStringLiteral("main"), QStringLiteral("[crt] [default] ends with newline")));
    // The worker's line carries its hex thread id, never main.
    EXPECT_TRUE(
        hasLine(log, QStringLiteral("[0-9a-f]+"), QStringLiteral("[crt] [lib.kernel] critical from worker")));
    EXPECT_FALSE(log.contains(QStringLiteral("[main] [crt] [lib.kernel] critical from worker")));
    // A message that already ends in a newline gets no second one.
    EXPECT_FALSE(log.contains(QStringLiteral("ends with newline\n\n")));
    // The default rules let through only critical messages of the library's categories.
    EXPECT_FALSE(log.contains(QStringLiteral("kernel debug")));
    EXPECT_FALSE(log.contains(QStringLiteral("gui warning")));
    // Qt's own categories log warnings and above.
    EXPECT_TRUE(hasLine(log, QStringLiteral("main"), QStringLiteral("[wrn] [qt.applib] qt warning")));
    EXPECT_FALSE(log.contains(QStringLiteral("qt info")));
    EXPECT_FALSE(log.contains(QStringLiteral("qt debug")));
    // Lines begin with the pid captured from the header, and the shutdown marker is the file's
    // last line.
    EXPECT_TRUE(log.contains(QStringLiteral("\n[") + pid + QStringLiteral("] [")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("[") + pid + QStringLiteral("] *** Logger shutdown ***\n")));
    // Messages after shutdown reach only standard error and the system log, never the file.
    EXPECT_FALSE(log.contains(QStringLiteral("after shutdown")));

    // Standard error carries the header and the same lines, and what came after shutdown.
    EXPECT_TRUE(result.standardError.startsWith(stars + QStringLiteral("\nStarted  : ")));
    EXPECT_TRUE(hasLine(result.standardError, QStringLiteral("main"),
                        QStringLiteral("[crt] [lib.kernel] critical from main")));
    EXPECT_TRUE(
        hasLine(result.standardError, QStringLiteral("main"), QStringLiteral("[crt] [default] after shutdown")));
    // The shutdown marker goes to the file only.
    EXPECT_FALSE(result.standardError.contains(QStringLiteral("Logger shutdown")));

    // So does the system log.
    const QString systemLog = read(path("syslog.txt"));
    EXPECT_TRUE(
        hasLine(systemLog, QStringLiteral("main"), QStringLiteral("[crt] [lib.kernel] critical from main")));
    EXPECT_TRUE(hasLine(systemLog, QStringLiteral("main"), QStringLiteral("[crt] [default] after shutdown")));
}

TEST_F(LoggerProcessTest, NestedMessageInsideTheHandlerGoesStraightToStandardError)
{
    // The driver logs again from inside the handler. The inner message is written bare to standard
    // error, without the line prefix, and stays out of the file, while the outer message is logged
    // normally.
    const DriverResult result = runLogger(logPath());
    EXPECT_TRUE(result.standardError.contains(QStringLiteral("\nnested message\n")));
    EXPECT_FALSE(read(logPath()).contains(QStringLiteral("\nnested message")));
    EXPECT_TRUE(hasLine(read(logPath()), QStringLiteral("main"),
                        QStringLiteral("[crt] [default] [reenter] triggers a nested message")));
}

// Lines held back from standard error are written there when the hold ends,
// or stay in the log file only, the header then coming with the next line; a
// fatal message writes them before the process ends. The file has every line.
TEST_F(LoggerProcessTest, HeldLinesReachStandardErrorAsTheHoldEnds)
{
    struct Case {
        const char* end;
        bool heldLineShown;
        const char* lastLine;
    };
    // In every mode the file holds both the held line and the last line. Only 'dropped' keeps the
    // held line off standard error, and 'fatal' ends the driver with a nonzero exit.
    const Case cases[] = {
        {"written", true, "[crt] [lib.kernel] after the hold"},
        {"dropped", false, "[crt] [lib.kernel] after the hold"},
        {"fatal", true, "[fatal] [default] fatal message"},
    };
    const QString heldLine = QStringLiteral("[crt] [lib.kernel] held line");
    const QString headerStart = QString(40, QLatin1Char('*')) + QStringLiteral("\nStarted  : ");
    for (const Case& c : cases) {
        const QString log = path(c.end) + QStringLiteral(".log");
        const DriverResult result = runDriver({log, QStringLiteral("hold"), QString::fromLatin1(c.end)});
        const QString lastLine = QString::fromLatin1(c.lastLine);
        EXPECT_EQ(result.exitCode == 0, std::strcmp(c.end, "fatal") != 0) << c.end;
        EXPECT_TRUE(hasLine(read(log), QStringLiteral("main"), heldLine)) << c.end;
        EXPECT_TRUE(hasLine(read(log), QStringLiteral("main"), lastLine)) << c.end;

        const QString& shown = result.standardError;
        EXPECT_TRUE(shown.startsWith(headerStart)) << c.end << shown.toStdString();
        // The header reaches standard error exactly once, whether it comes with the held lines or
        // with the next line.
        EXPECT_EQ(shown.count(headerStart), 1) << c.end;
        EXPECT_EQ(hasLine(shown, QStringLiteral("main"), heldLine), c.heldLineShown) << c.end;
        EXPECT_TRUE(hasLine(shown, QStringLiteral("main"), lastLine)) << c.end << shown.toStdString();
        // When the held line is dropped, indexOf gives -1, which still compares less than the last
        // line's position.
        EXPECT_LT(shown.indexOf(QStringLiteral("held line")), shown.indexOf(lastLine)) << c.end;
    }
}

TEST_F(LoggerProcessTest, LinesOfConcurrentThreadsStayWhole)
{
    runLogger(logPath());
    // Lines from concurrent threads must each match a whole line. Exactly 200 whole matches
    // together with 200 occurrences of 'burst' mean no line was split or merged with another.
    const QRegularExpression burstLine(
        linePattern.arg(QStringLiteral("[0-9a-f]+"), QStringLiteral(R"(\[crt\] \[lib\.kernel\] burst \d\.\d+)")),
        QRegularExpression::MultilineOption);
    int wholeLines = 0;
    for (auto it = burstLine.globalMatch(read(logPath())); it.hasNext(); it.next())
        ++wholeLines;
    EXPECT_EQ(wholeLines, 200);
    EXPECT_EQ(read(logPath()).count(QStringLiteral("burst")), 200);
}

TEST_F(LoggerProcessTest, RulesFromTheEnvironmentSwitchCategories)
{
    environment.set("ORVEL_LOG_RULES", std::string("lib.*=debug;lib.gui=warning"));
    runLogger(logPath());
    const QString log = read(logPath());
    // Environment rules follow the defaults in the header, in the order they were given.
    EXPECT_TRUE(log.contains(
        QStringLiteral("Active Log Rules:\n*=critical\nqt*=warning\nlib.*=debug\nlib.gui=warning\n")));
    EXPECT_TRUE(hasLine(log, QStringLiteral("main"), QStringLiteral("[dbg] [lib.kernel] kernel debug")));
    EXPECT_TRUE(hasLine(log, QStringLiteral("main"), QStringLiteral("[wrn] [lib.gui] gui warning")));
    // lib.gui=warning overrides lib.*=debug for that category, so its info message is filtered
    // out.
    EXPECT_FALSE(log.contains(QStringLiteral("gui info")));
}

TEST_F(LoggerProcessTest, CoveredRulesArePrunedFromTheHeader)
{
    environment.set("ORVEL_LOG_RULES", std::string("*=debug;lib.kernel=debug"));
    runLogger(logPath());
    const QString log = read(logPath());
    // '*=critical' goes because '*=debug' covers it, and lib.kernel=debug because it changes
    // nothing after '*=debug'; 'qt*=warning' stays since '*' does not reach qt categories.
    EXPECT_TRUE(log.contains(QStringLiteral("Active Log Rules:\nqt*=warning\n*=debug\n****")));
    EXPECT_TRUE(hasLine(log, QStringLiteral("main"), QStringLiteral("[inf] [lib.gui] gui info")));
    // A rule for every category leaves Qt's own at warning.
    EXPECT_FALSE(log.contains(QStringLiteral("qt info")));
}

TEST_F(LoggerProcessTest, RepaintsOfADialogAreLoggedOnlyWhenARuleNamesQtCategories)
{
    struct Case {
        std::optional<std::string> rules;
        bool paintingLogged;
    };
    // The painting category reaches the log only from rules that name qt categories; '*=debug'
    // does not.
    const Case cases[] = {
        {std::nullopt, false},
        {std::string("*=debug"), false},
        {std::string("qt.widgets.painting=info"), true},
        {std::string("qt*=debug"), true},
    };
    // Matches any info or debug line from a category starting with 'qt', whatever the time and
    // thread fields.
    const QRegularExpression qtBelowWarning(QStringLiteral(R"(^\[\d+\] \S+ \S+ \[(inf|dbg)\] \[qt)"),
                                            QRegularExpression::MultilineOption);
    int run = 0;
    for (const Case& c : cases) {
        const std::string label = c.rules.value_or("no rules");
        environment.set("ORVEL_LOG_RULES", c.rules);
        // A separate file per case keeps an earlier run's lines, which a young file would keep,
        // out of each check.
        const QString log = path(("repaint" + std::to_string(++run) + ".log").c_str());
        const DriverResult result = runDriver({log, QStringLiteral("repaint")});
        // ASSERT ends the loop at the first run that fails.
        ASSERT_EQ(result.exitCode, 0) << label << result.standardError.toStdString();
        const QString text = read(log);
        EXPECT_TRUE(hasLine(text, QStringLiteral("main"), QStringLiteral("[crt] [lib.kernel] dialog repainted")))
            << label;
        EXPECT_EQ(text.contains(QStringLiteral("] [qt.widgets.painting] ")), c.paintingLogged) << label;
        if (!c.paintingLogged) {
            EXPECT_FALSE(qtBelowWarning.match(text).hasMatch()) << label << text.toStdString();
        }
    }
}

TEST_F(LoggerProcessTest, MalformedRulesAreReportedOnce)
{
    environment.set("ORVEL_LOG_RULES", std::string("lib.*=debug;a=DEBUG"));
    runLogger(logPath());
    const QString log = read(logPath());
    // The parse error is logged as a critical line of the default category, and the valid rule
    // before it still applies.
    EXPECT_TRUE(hasLine(
        log, QStringLiteral("main"),
        QStringLiteral(
            R"([crt] [default] Errors during Logger initialization: "Logger ERROR: LogRule::parse() failed on \"a=DEBUG\"")")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("kernel debug")));
}

TEST_F(LoggerProcessTest, WithoutAPathTheLogGoesToTheLogFolder)
{
    // '-' gives no explicit path, so the log goes to the default file in the home's log folder.
    runLogger(QStringLiteral("-"));
    const QString log = read(path("home/.local/share/ORVEL/Logs/ORVEL.log"));
    EXPECT_TRUE(log.contains(QStringLiteral("critical from main")));
}

TEST_F(LoggerProcessTest, YoungLogIsAppendedAfterThreeNewlinesAndOldLogTruncated)
{
    // A file 23 hours old is appended to after three newlines; one 25 hours old has its content
    // replaced by the new run.
    writeOldLog("previous run\n", 23);
    runLogger(logPath());
    EXPECT_TRUE(
        read(logPath()).startsWith(QStringLiteral("previous run\n\n\n\n") + QString(40, QLatin1Char('*'))));

    writeOldLog("previous run\n", 25);
    runLogger(logPath());
    const QString log = read(logPath());
    EXPECT_TRUE(log.startsWith(QString(40, QLatin1Char('*')) + QStringLiteral("\nStarted  : ")));
    EXPECT_FALSE(log.contains(QStringLiteral("previous run")));
}

TEST_F(LoggerProcessTest, NewFileIsCreatedReadableAndExistingPermissionsAreKept)
{
    // Under umask 022 a new file comes out owner read-write and readable by group and others. An
    // existing file at 0600 must keep exactly that mode.
    const ScopedUmask mask(022);
    runLogger(logPath());
    EXPECT_EQ(QFileInfo(logPath()).permissions() & 0x7777,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
                  | QFile::ReadOther);

    const QString privateLog = path("private.log");
    // An empty file with a current time is young, so the next run appends to it rather than
    // recreating it.
    writeOldLog("", 0);
    ASSERT_TRUE(QFile::rename(logPath(), privateLog));
    ASSERT_EQ(::chmod(QFile::encodeName(privateLog).constData(), 0600), 0);
    runLogger(privateLog);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(privateLog).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST_F(LoggerProcessTest, SymbolicLinkAsLogFileIsRefused)
{
    const QString target = path("target.txt");
    QFile targetFile(target);
    ASSERT_TRUE(targetFile.open(QIODevice::WriteOnly));
    targetFile.write("untouched\n");
    targetFile.close();
    // The log path is a symbolic link to a file with known content. The logger must refuse to open
    // it, leave the target unchanged, and report the failure on standard error and in the system
    // log. It must still log to standard error.
    ASSERT_TRUE(QFile::link(target, logPath()));

    const DriverResult result = runLogger(logPath());
    EXPECT_EQ(read(target), QStringLiteral("untouched\n"));
    EXPECT_TRUE(
        result.standardError.contains(QStringLiteral("*** initLogFile() FAILED: can't open ") + logPath() + '\n'));
    EXPECT_TRUE(
        read(path("syslog.txt")).contains(QStringLiteral("*** initLogFile() FAILED: can't open ") + logPath()));
    EXPECT_TRUE(hasLine(result.standardError, QStringLiteral("main"),
                        QStringLiteral("[crt] [lib.kernel] critical from main")));
}

}  // namespace
