#pragma once

#include "tests/support/ScopedTestEnvironment.h"

#include <QSettings>

// Test executables that need the application object run with one
// OrvelApplication for the whole process, created by ApplicationTestMain.cpp
// after the settings were redirected into a temporary folder. Each executable
// defines this hook to store the settings it starts from.
void prepareApplicationSettings(QSettings& userSettings, QSettings& systemSettings);
