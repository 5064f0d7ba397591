/*
 * Builds the command line whose option takers fill GalleryOptions as each option is read.
 * finishGalleryOptions then runs once parsing ends: it rejects positionals, requires --out and
 * defaults empty style and scale lists. Repeated styles and scales keep their first-given order
 * without duplicates.
 */
#include "GalleryOptions.h"

#include "orvellib/style/StyleSelection.h"

#include <algorithm>
#include <stdexcept>

using Pentimor::HostSupport::CommandLine;

CommandLine galleryCommandLine(GalleryOptions& options)
{
    // The help text lists every known style, separated by spaces.
    const std::string styles = Orvel::Style::styleNames().join(QLatin1Char(' ')).toStdString();
    CommandLine line("style-gallery", "--out DIR",
                     "Writes one PNG sheet of real widgets per style and UI scale into DIR (made when missing),\n"
                     "named <Style>@<scale>x.png, and prints each file's name. Runs without a display.\n"
                     "styles: "
                         + styles + "\n");
    line.option("--out", "DIR", "the folder the sheets are written to (required)", "",
                [&options](const std::string& value) {
                    // An empty value is refused here; a missing --out is caught only in
                    // finishGalleryOptions.
                    if (value.empty())
                        throw std::invalid_argument("--out needs a folder");
                    options.outDir = QString::fromStdString(value);
                });
    line.option("--style", "NAME", "a style to draw; repeat it for more", "every style",
                [&options](const std::string& value) {
                    const QString style = QString::fromStdString(value);
                    if (!Orvel::Style::styleNames().contains(style))
                        throw std::invalid_argument("unknown style: " + value);
                    // A repeat is skipped: "--style A --style A" keeps one A.
                    if (!options.styles.contains(style))
                        options.styles << style;
                });
    line.option("--scale", "1|2", "a UI scale to draw at; repeat it for both", "1 and 2",
                [&options](const std::string& value) {
                    // The exact strings are checked before stoi, so "01" or "1x" are refused and
                    // stoi cannot throw.
                    if (value != "1" && value != "2")
                        throw std::invalid_argument("the scale is 1 or 2, not " + value);
                    const int scale = std::stoi(value);
                    // Duplicates are dropped: "--scale 2 --scale 2" draws once at 2.
                    if (std::find(options.scales.begin(), options.scales.end(), scale) == options.scales.end())
                        options.scales.push_back(scale);
                });
    return line;
}

void finishGalleryOptions(GalleryOptions& options, const std::vector<std::string>& positionals)
{
    if (!positionals.empty())
        throw std::invalid_argument("unknown argument: " + positionals.front());
    // The --out taker never runs when the option is absent, so its presence is checked here.
    if (options.outDir.isEmpty())
        throw std::invalid_argument("--out DIR is required");
    if (options.styles.isEmpty())
        options.styles = Orvel::Style::styleNames();
    if (options.scales.empty())
        options.scales = {1, 2};
}
