/*
 * Parses palette XML into a QPalette or an ExtendedColorMap. readPaletteDocument walks the stream,
 * checks the DTD name and passes each "color" element to readStandardColor or readExtendedColor.
 * Those two look up the element's name and parse its ';'-separated integers through
 * splitColorValue and opaqueColor.
 */
#include "orvellib/style/resources/PaletteReader.h"

#include "orvellib/style/resources/ExtendedColorId.h"

#include <QColor>
#include <QVector>
#include <QXmlStreamReader>

#include <stdexcept>

namespace Orvel::Style {
namespace {

// A colour value is a ';'-separated list of decimal integers; empty items are
// dropped, and an item that is not a number reads as 0.
QVector<int> splitColorValue(const QStringRef& value)
{
    QVector<int> items;
    // Example: "10;;20;x" gives [10, 20, 0]. The empty item is dropped, and "x" fails toInt and
    // reads as 0.
    for (const QStringRef& item : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        items.append(item.toInt(nullptr, 10));
    return items;
}

// Red, green and blue from the first three items (0 where missing), alpha 255.
QColor opaqueColor(const QVector<int>& items)
{
    // QVector::value gives 0 for an absent index, so "5" becomes red 5, green 0, blue 0.
    return QColor(items.value(0), items.value(1), items.value(2));
}

bool standardRoleFromName(const QString& name, QPalette::ColorRole& role)
{
    // There are 19 role names, scanned in order with an exact, case-sensitive comparison. On no
    // match role is left unassigned and false is returned.
    static const struct {
        const char* name;
        QPalette::ColorRole role;
    } roles[] = {
        {"WindowText", QPalette::WindowText},
        {"Button", QPalette::Button},
        {"Light", QPalette::Light},
        {"Midlight", QPalette::Midlight},
        {"Dark", QPalette::Dark},
        {"Mid", QPalette::Mid},
        {"Text", QPalette::Text},
        {"BrightText", QPalette::BrightText},
        {"ButtonText", QPalette::ButtonText},
        {"Base", QPalette::Base},
        {"Window", QPalette::Window},
        {"Shadow", QPalette::Shadow},
        {"Highlight", QPalette::Highlight},
        {"HighlightedText", QPalette::HighlightedText},
        {"Link", QPalette::Link},
        {"LinkVisited", QPalette::LinkVisited},
        {"AlternateBase", QPalette::AlternateBase},
        {"ToolTipBase", QPalette::ToolTipBase},
        {"ToolTipText", QPalette::ToolTipText},
    };
    for (const auto& entry : roles) {
        if (name == QLatin1String(entry.name)) {
            role = entry.role;
            return true;
        }
    }
    return false;
}

// The loop shared by both readers: every "color" start element goes to the
// element reader; the result is kept only when the document is well formed.
template <typename Result, typename ReadElement>
Result readPaletteDocument(QXmlStreamReader& reader, const Result& start, ReadElement readElement)
{
    Result result = start;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (reader.name() == QLatin1String("color"))
                readElement(reader, result);
            break;
        case QXmlStreamReader::DTD:
            // Only a DTD with another name throws; a document with no DTD at all is accepted,
            // since this case never occurs.
            if (reader.dtdName() != QLatin1String("palette"))
                throw std::runtime_error("Type of document is not a palette");
            break;
        case QXmlStreamReader::Invalid:
            // On any stream error every colour read so far is discarded and the caller's start
            // value is returned.
            return start;
        default:
            break;
        }
    }
    return result;
}

}  // namespace

void readStandardColor(QXmlStreamReader& reader, QPalette& palette)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    QPalette::ColorRole role;
    // Trimming lets " Base " match "Base". An unknown role skips the element and leaves the
    // palette untouched.
    if (!standardRoleFromName(attributes.value(QLatin1String("name")).trimmed().toString(), role))
        return;
    static const struct {
        const char* attribute;
        QPalette::ColorGroup group;
    } groups[] = {
        {"active", QPalette::Active}, {"inactive", QPalette::Inactive}, {"disabled", QPalette::Disabled}};
    // All three groups are set even when an attribute is absent; an absent attribute splits to no
    // items and so becomes opaque black.
    for (const auto& entry : groups) {
        const QColor color = opaqueColor(splitColorValue(attributes.value(QLatin1String(entry.attribute))));
        palette.setBrush(entry.group, role, QBrush(color));
    }
}

void readExtendedColor(QXmlStreamReader& reader, ExtendedColorMap& map)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const ExtendedColorId id =
        extendedColorIdFromName(attributes.value(QLatin1String("name")).trimmed().toString());
    if (id == None)
        return;
    const QVector<int> items = splitColorValue(attributes.value(QLatin1String("active")));
    // Only "active" is read. Example: "255;0;0" stores opaque red, and "255;0;0;128" stores red
    // with alpha 128. Any other item count leaves the map's entry for that id as it was. A later
    // element with the same name overwrites, since QMap::insert replaces.
    if (items.size() == 3)
        map.insert(id, opaqueColor(items).rgba());
    else if (items.size() == 4)
        map.insert(id, QColor(items[0], items[1], items[2], items[3]).rgba());
}

QPalette readStandardPalette(QXmlStreamReader& reader, const QPalette& start)
{
    return readPaletteDocument(reader, start, readStandardColor);
}

ExtendedColorMap readExtendedPalette(QXmlStreamReader& reader, const ExtendedColorMap& start)
{
    return readPaletteDocument(reader, start, readExtendedColor);
}

}  // namespace Orvel::Style
