#pragma once

#include "orvellib/log/LogRule.h"

namespace Orvel {

// The rule texts in the order they are applied: ORVEL_LOG_RULES, then the
// "common" section of "LogRules.txt", then the product's section.
struct LogRuleSources {
    QByteArray environment;
    QByteArray common;
    QByteArray product;
};

// Reads the environment variable and the first "LogRules.txt" of the Log
// folders. A file that exists but cannot be read adds
// "Error opening "<path>"\n" to errors.
LogRuleSources readLogRuleSources(QString& errors);

// The default rules, then those of every source, pruned.
std::vector<LogRule> buildLogRules(const LogRuleSources& sources, QString& errors);

}  // namespace Orvel
