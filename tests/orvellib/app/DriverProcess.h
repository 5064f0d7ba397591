#pragma once

#include "tests/support/ScopedTestEnvironment.h"

#include <QString>
#include <QStringList>

// Runs the test driver program with the test's environment and collects what
// it printed.
struct DriverResult {
    int exitCode = -1;  // -1 also when it did not exit normally
    QString standardOutput;
    QString standardError;
};

DriverResult runDriver(const QStringList& arguments, const QString& program = QStringLiteral(APPLIB_DRIVER));
