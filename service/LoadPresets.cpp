/*
 * Parses a preset XML file with QXmlStreamReader into a list of presets. load_presets scans for
 * Preset start elements at any depth and takes their Name and P attributes. It then hands the
 * reader to readPresetBody, which consumes tokens up to the matching end tag and passes each Param
 * to readParam. Every preset starts from the default slider values, so a Param left out keeps its
 * default.
 */
#include "service/LoadPresets.h"

#include "service/NumberRounding.h"

#include <QFile>
#include <QtGlobal>
#include <QXmlStreamReader>

#include <algorithm>

namespace Pentimor {

namespace {

// A Param's Value: read as a float, rounded halves away from zero; not a number counts as 0.
std::int32_t paramValue(const QStringRef& text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    // Values beyond the int32 range saturate, so "3e10" gives 2147483647.
    return ok ? truncateToInt32(roundHalfAwayFromZero(value)) : 0;
}

void readParam(const QXmlStreamAttributes& attributes, ParamSettings& settings)
{
    if (!attributes.hasAttribute(QLatin1String("Value")))
        return;
    // A missing or non-numeric Id reads as 0 and maps to slot -1, as do the selector's 27 and the
    // group ids, so such a Param is ignored; a repeated Id overwrites the earlier value.
    const int slot = slotOfParamId(attributes.value(QLatin1String("Id")).toInt());
    if (slot >= 0)
        settings[std::size_t(slot)] = paramValue(attributes.value(QLatin1String("Value")));
}

// Reads the tokens of one Preset element up to its end tag; false when the
// document ended or failed before it.
bool readPresetBody(QXmlStreamReader& reader, Preset& preset)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("Preset"))
            return true;
        if (reader.isStartElement() && reader.name() == QLatin1String("Param"))
            readParam(reader.attributes(), preset.settings);
    }
    // The caller drops a preset cut off by an XML error or by the end of the file.
    return false;
}

}  // namespace

PresetVector load_presets(const QString& path)
{
    PresetVector presets;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return presets;

    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("Preset"))
            continue;
        Preset preset;
        preset.name = reader.attributes().value(QLatin1String("Name")).toString().toStdString();
        preset.productTag = reader.attributes().value(QLatin1String("P")).toString().toStdString();
        if (readPresetBody(reader, preset))
            presets.push_back(std::move(preset));
    }

    // Stable, so presets with equal names keep their file order.
    std::stable_sort(presets.begin(), presets.end(),
                     [](const Preset& a, const Preset& b) { return a.name < b.name; });

    if (reader.hasError())
        qCritical("load_presets() - QXmlStreamReader return error: %s\n", qUtf8Printable(reader.errorString()));
    return presets;
}

}  // namespace Pentimor
