/*
 * Builds the path of the application style's down-arrow image from the style's object name, the
 * folder and the state word, and draws it through the shared lightened-pixmap helper.
 */
#include "orvellib/style/support/ArrowImage.h"

#include "orvellib/style/StyleTable.h"
#include "orvellib/style/support/StyleDrawing.h"

#include <QApplication>
#include <QFile>
#include <QStyle>

namespace Orvel::Style {

void drawArrowImage(QPainter* painter, const char* folder, const char* stateWord, StyleLevel imagesLevel,
                    QPointF centre)
{
    const QString path = QStringLiteral(":/Styles/%1/%2/arrow_down-%3.svg")
                             .arg(QApplication::style()->objectName(), QLatin1String(folder),
                                  QLatin1String(stateWord));
    // Checked first: the image loader reports a missing file.
    if (!QFile::exists(path))
        return;
    const StyleRow* row = applicationStyleRow();
    // Factor 150 applies only when a row exists, its level equals imagesLevel and its tone is
    // dark; a null row, another level or a light tone draws at 100, which leaves the pixels
    // unchanged.
    const bool lightened = row && row->level == imagesLevel && row->tone == StyleTone::Dark;
    drawLightenedPixmap(painter, path, lightened ? 150 : 100, centre.x(), centre.y());
}

}  // namespace Orvel::Style
