/*
 * Opens a palette file and hands it to the XML readers. A file that cannot be opened, or a parse
 * that throws, becomes a default result with a debug message naming the file.
 */
#include "orvellib/style/resources/PaletteFile.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

#include <exception>

namespace Orvel::Style {
namespace {

template <typename Result, typename Reader>
Result loadPaletteFile(const QString& path, Reader read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Can not find standard palette file:" << path;
        return Result();
    }
    // Catching std::exception covers the std::runtime_error the readers throw for a document type
    // other than "palette".
    try {
        QXmlStreamReader reader(&file);
        // Reading starts from a default Result, so malformed XML also yields that default, with no
        // message.
        return read(reader, Result());
    } catch (const std::exception&) {
        qDebug() << "Can not parse standard palette file:" << path;
        return Result();
    }
}

}  // namespace

QPalette loadStandardPaletteFile(const QString& path)
{
    return loadPaletteFile<QPalette>(path, readStandardPalette);
}

ExtendedColorMap loadExtendedPaletteFile(const QString& path)
{
    return loadPaletteFile<ExtendedColorMap>(path, readExtendedPalette);
}

}  // namespace Orvel::Style
