#pragma once

#include "tests/support/FileText.h"

#include <optional>
#include <string>

namespace Pentimor::Test {

// Waits (at most a minute, so a broken child cannot hang the suite) until the
// file exists, and returns its text.
std::optional<std::string> waitForFile(const std::string& path);

// A bundle folder "<folder>/<name>" with Contents/Info.plist holding these
// plist entries (already written as XML, e.g. "<key>K</key><string>V</string>").
std::string makeBundle(const std::string& folder, const std::string& name, const std::string& plistEntries);

// One plist entry with a string value.
std::string plistString(const std::string& key, const std::string& value);

}  // namespace Pentimor::Test
