#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QStyle>

// A small picture filled with a colour no style draws, for pixel checks.
inline const QColor canvasColour(250, 0, 250);

inline QImage canvas(QSize size = QSize(60, 30))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(canvasColour);
    return image;
}

// A font drawn without antialiasing, so text pixels have exactly the pen's colour.
inline QFont sharpFont(int pixelSize = 14)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The bounding box of the pixels in the colour; null when there are none.
inline QRect pixelsOf(const QImage& image, const QColor& colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The bounding box of every pixel that is not the canvas colour.
inline QRect inkOf(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != canvasColour)
                box |= QRect(x, y, 1, 1);
    return box;
}

inline int inkCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) != canvasColour;
    return count;
}

// The control element drawn into a canvas with the painter's font set.
inline QImage drawnControl(const QStyle& style, QStyle::ControlElement element, const QStyleOption& option,
                           const QWidget* widget = nullptr, QSize size = QSize(60, 30),
                           const QFont& font = QFont())
{
    QImage image = canvas(size);
    QPainter painter(&image);
    painter.setFont(font);
    style.drawControl(element, &option, &painter, widget);
    return image;
}
