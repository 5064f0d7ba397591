#pragma once

#include "tools/host-support/CommandLine.h"

#include <QString>
#include <QStringList>

#include <vector>

// What style-gallery was asked to write: the output folder, the styles (by
// class name) and the UI scales, each in the order given.
struct GalleryOptions {
    QString outDir;
    QStringList styles;
    std::vector<int> scales;
};

// The command line "--out DIR [--style NAME]... [--scale 1|2]..." with the
// options every tool takes (-h/--help, --version). The takers fill `options`
// and throw std::invalid_argument on an empty folder, an unknown style or
// scale.
Pentimor::HostSupport::CommandLine galleryCommandLine(GalleryOptions& options);

// Takes the positional arguments (there are none) once the options are read:
// requires --out and fills in every style and both scales where none were
// given. Throws std::invalid_argument.
void finishGalleryOptions(GalleryOptions& options, const std::vector<std::string>& positionals);
