#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What style-gallery was asked to write: the output folder, the styles (by
// class name) and the UI scales, each in the order given.
struct GalleryOptions {
    QString outDir;
    QStringList styles;
    std::vector<int> scales;
};

// The options of "--out DIR [--style NAME]… [--scale 1|2]…" (arguments
// without the program name). Without --style every style of the family is
// drawn, without --scale both scales. Sets error and returns nothing on a
// missing folder, an unknown style or scale, or an unknown argument.
std::optional<GalleryOptions> parseGalleryOptions(const QStringList& arguments, QString* error);

// The usage line shown with an error.
QString galleryUsage();
