/*
 * Collects the three rule texts the logger applies and turns them into the active rule list.
 * readLogRuleSources takes the ORVEL_LOG_RULES variable as it stands, plus the "common" and
 * product sections of the first LogRules.txt found in the Log folders. Each section's lines are
 * joined with ';' so that parseLogRules sees one text per source. buildLogRules parses
 * environment, common and product in that order on top of the default rules and prunes the result,
 * so a later source overrides an earlier one for the same categories.
 */
#include "orvellib/log/LogRuleSources.h"

#include "orvellib/base/ProductIdentity.h"
#include "orvellib/settings/Locations.h"

#include <QFile>
#include <QTextStream>

#include <cstdlib>

namespace Orvel {
namespace {

const char* const rulesFileName = "LogRules.txt";

// Spaces are removed and the result lower-cased; section headers are lower-cased too, so a display
// name "A B" selects "[ab]" or "[AB]".
QString productSectionName()
{
    return productDisplayName().remove(QLatin1Char(' ')).toLower();
}

// Appends the lines of the "common" and the product's section of a rules file.
void readRulesFile(const QString& path, LogRuleSources& sources, QString& errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors += QStringLiteral("Error opening \"%1\"\n").arg(path);
        return;
    }
    const QString productSection = productSectionName();
    QString section;
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line)) {
        // A '#' anywhere ends the line, so neither a section header nor a rule can contain one.
        const int comment = line.indexOf(QLatin1Char('#'));
        if (comment >= 0)
            line.truncate(comment);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        // Lines before any header, or under a section that is neither "common" nor this product's,
        // are dropped.
        QByteArray* target = section == QLatin1String("common") ? &sources.common
            : section == productSection                         ? &sources.product
                                                                : nullptr;
        if (target)
            *target += line.toUtf8() + ';';
    }
}

}  // namespace

LogRuleSources readLogRuleSources(QString& errors)
{
    LogRuleSources sources;
    if (const char* environment = std::getenv("ORVEL_LOG_RULES"))
        sources.environment = environment;
    const QString path = Locations::findFile(LocationKind::Log, QString::fromLatin1(rulesFileName));
    if (!path.isEmpty())
        readRulesFile(path, sources, errors);
    return sources;
}

std::vector<LogRule> buildLogRules(const LogRuleSources& sources, QString& errors)
{
    std::vector<LogRule> rules = defaultLogRules();
    for (const QByteArray* text : {&sources.environment, &sources.common, &sources.product})
        parseLogRules(rules, errors, text->constData(), static_cast<std::size_t>(text->size()));
    pruneLogRules(rules);
    return rules;
}

}  // namespace Orvel
