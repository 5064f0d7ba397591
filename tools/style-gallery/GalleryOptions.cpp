#include "GalleryOptions.h"

#include "orvellib/style/StyleSelection.h"

#include <algorithm>

namespace {

std::optional<GalleryOptions> fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return std::nullopt;
}

}  // namespace

QString galleryUsage()
{
    return QStringLiteral("usage: style-gallery --out DIR [--style NAME]... [--scale 1|2]...\nstyles: ")
        + Orvel::Style::styleNames().join(QLatin1Char(' '));
}

std::optional<GalleryOptions> parseGalleryOptions(const QStringList& arguments, QString* error)
{
    GalleryOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments.at(i);
        if (name != QLatin1String("--out") && name != QLatin1String("--style") && name != QLatin1String("--scale"))
            return fail(error, QStringLiteral("unknown argument: ") + name);
        if (i + 1 >= arguments.size())
            return fail(error, name + QStringLiteral(" needs a value"));
        const QString& value = arguments.at(++i);
        if (name == QLatin1String("--out")) {
            if (value.isEmpty())
                return fail(error, QStringLiteral("--out needs a folder"));
            options.outDir = value;
        } else if (name == QLatin1String("--style")) {
            if (!Orvel::Style::styleNames().contains(value))
                return fail(error, QStringLiteral("unknown style: ") + value);
            if (!options.styles.contains(value))
                options.styles << value;
        } else {
            if (value != QLatin1String("1") && value != QLatin1String("2"))
                return fail(error, QStringLiteral("the scale is 1 or 2, not ") + value);
            const int scale = value.toInt();
            if (std::find(options.scales.begin(), options.scales.end(), scale) == options.scales.end())
                options.scales.push_back(scale);
        }
    }
    if (options.outDir.isEmpty())
        return fail(error, QStringLiteral("--out DIR is required"));
    if (options.styles.isEmpty())
        options.styles = Orvel::Style::styleNames();
    if (options.scales.empty())
        options.scales = {1, 2};
    return options;
}
