#pragma once

#include <QString>
#include <QtGlobal>

namespace Orvel {

// One log line: "<prefix>[hh:mm:ss] [<thread>] [<type>] [<category>] ", the
// source for critical and fatal messages that name one, then the text and a
// newline. prefix is "[<pid>] "; thread is "main" or the thread's id.
QString formatLogLine(const QString& prefix, const QString& thread, QtMsgType type,
                      const QMessageLogContext& context, const QString& message);

}  // namespace Orvel
