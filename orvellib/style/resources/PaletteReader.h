#pragma once

#include <QMap>
#include <QPalette>
#include <QRgb>

class QXmlStreamReader;

namespace Orvel::Style {

// Named colours of one style: ExtendedColorId -> ARGB value, alpha included.
using ExtendedColorMap = QMap<int, QRgb>;

// Readers of the two palette files of a style folder. Both files are XML
// documents of "color" elements under a "palette" root; every "color" start
// element is read, at whatever depth.
//
// Each reader starts from a copy of the given start value. A document type
// other than "palette" throws std::runtime_error("Type of document is not a
// palette"); malformed XML returns the start value unchanged.
QPalette readStandardPalette(QXmlStreamReader& reader, const QPalette& start);
ExtendedColorMap readExtendedPalette(QXmlStreamReader& reader, const ExtendedColorMap& start);

// Read the current "color" element into the palette (role name, then the
// active, inactive and disabled colours) or into the map (name and active
// colour of three or four items). Elements with unknown names are skipped.
void readStandardColor(QXmlStreamReader& reader, QPalette& palette);
void readExtendedColor(QXmlStreamReader& reader, ExtendedColorMap& map);

}  // namespace Orvel::Style
