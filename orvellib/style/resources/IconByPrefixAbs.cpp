/*
 * Builds a QIcon from a family of state image files that share an absolute prefix. iconByPrefixAbs
 * picks the SVG family when prefix + "-normal.svg" exists and the PNG families otherwise. Each
 * family function loads its states through a StateLoader lambda that fixes the format, size and
 * scale, and addStateImages fills the Normal, Active, Selected and Disabled modes of one icon
 * state with fallbacks. Checked images fill the On state; without them On gets only the clicked
 * image, in Active mode.
 */
#include "orvellib/style/resources/IconByPrefixAbs.h"

#include "orvellib/style/resources/PixmapLoading.h"
#include "orvellib/style/StyleQueries.h"

#include <QFile>
#include <QSvgRenderer>

#include <functional>

namespace Orvel::Style {
namespace {

// Loads the image of one state suffix; a null pixmap when it is missing.
using StateLoader = std::function<QPixmap(const QString& suffix)>;

// The image of one state suffix, or fallback when it is missing.
QPixmap loadOr(const StateLoader& load, const QString& suffix, const QPixmap& fallback)
{
    const QPixmap image = load(suffix);
    return image.isNull() ? fallback : image;
}

// Adds the images of one icon state (Off for "-normal", On for "-checked"):
// base, then hovered, clicked and disabled, each falling back to the one
// before. Without its own disabled image the state gets the base image at a
// quarter opacity when generateDisabled is set, and no disabled image
// otherwise. Returns the clicked image.
QPixmap addStateImages(QIcon& icon, const QPixmap& base, const QString& stem, QIcon::State state,
                       const StateLoader& load, bool generateDisabled)
{
    // Example: with only "-normal" and "-hovered" files, Normal gets normal, Active and Selected
    // get hovered, and Disabled gets normal at 0.25 opacity when generateDisabled is set.
    icon.addPixmap(base, QIcon::Normal, state);
    const QPixmap hovered = loadOr(load, stem + QLatin1String("-hovered"), base);
    icon.addPixmap(hovered, QIcon::Active, state);
    const QPixmap clicked = loadOr(load, stem + QLatin1String("-clicked"), hovered);
    icon.addPixmap(clicked, QIcon::Selected, state);
    // Unlike hovered and clicked, disabled does not fall back to the image before it; it is either
    // its own file, the generated image, or left out.
    QPixmap disabled = load(stem + QLatin1String("-disabled"));
    if (disabled.isNull() && generateDisabled)
        disabled = pixmapWithOpacity(base, 0.25);
    if (!disabled.isNull())
        icon.addPixmap(disabled, QIcon::Disabled, state);
    return clicked;
}

// Callers that try several folders pass warn as false, so only their final failure is reported.
void warnSvgFailed(bool warn, const QString& path)
{
    if (warn)
        qWarning("Style::iconByPrefixAbsSvg('%s') is failed\n", qPrintable(path));
}

QIcon svgFamilyIcon(const QString& prefix, const QSize& size, double scale, bool warn)
{
    // Checking existence first makes an absent state a quiet null pixmap. A file that exists but
    // fails to parse also gives null.
    const StateLoader load = [&](const QString& suffix) {
        const QString path = prefix + suffix + QLatin1String(".svg");
        QSvgRenderer renderer;
        if (!QFile::exists(path) || !renderer.load(path))
            return QPixmap();
        return renderSvgPixmap(renderer, size, scale);
    };
    QIcon icon;
    // iconByPrefixAbs has already seen "-normal.svg" exist, so a null here means the file failed
    // to load.
    const QPixmap normal = load(QStringLiteral("-normal"));
    if (normal.isNull()) {
        warnSvgFailed(warn, prefix + QLatin1String("-normal.svg"));
        return icon;
    }
    const QPixmap clicked = addStateImages(icon, normal, QStringLiteral("-normal"), QIcon::Off, load, true);
    const QString checkedPath = prefix + QLatin1String("-checked.svg");
    // The existence check keeps an absent checked file from being warned about; only a checked
    // file that exists but fails to load logs a warning.
    const QPixmap checked = QFile::exists(checkedPath) ? load(QStringLiteral("-checked")) : QPixmap();
    if (checked.isNull()) {
        icon.addPixmap(clicked, QIcon::Active, QIcon::On);
        if (QFile::exists(checkedPath))
            warnSvgFailed(warn, checkedPath);
        return icon;
    }
    addStateImages(icon, checked, QStringLiteral("-checked"), QIcon::On, load, true);
    return icon;
}

QIcon pngFamilyIcon(const QString& prefix, const QSize& size, double scale, bool warn)
{
    const StateLoader load = [&](const QString& suffix) {
        return scaledRasterPixmap(prefix + suffix + QLatin1String(".png"), size, scale);
    };
    QIcon icon;
    // The plain family uses prefix + ".png" with "-hover" and "-clicked". Its clicked image goes
    // to Active/On, and only the Off state can have a disabled image, never a generated one.
    const QPixmap base = load(QString());
    if (!base.isNull()) {
        const QPixmap hover = loadOr(load, QStringLiteral("-hover"), base);
        const QPixmap clicked = loadOr(load, QStringLiteral("-clicked"), hover);
        icon.addPixmap(base, QIcon::Normal, QIcon::Off);
        icon.addPixmap(hover, QIcon::Active, QIcon::Off);
        icon.addPixmap(clicked, QIcon::Active, QIcon::On);
        const QPixmap disabled = load(QStringLiteral("-disabled"));
        if (!disabled.isNull())
            icon.addPixmap(disabled, QIcon::Disabled, QIcon::Off);
        return icon;
    }
    // The "-normal" PNG family passes generateDisabled as false, so a state without its own
    // disabled file gets no Disabled image.
    const QPixmap normal = load(QStringLiteral("-normal"));
    if (normal.isNull()) {
        if (warn)
            qWarning("Style::iconByPrefixAbs('%s') is failed\n", qPrintable(prefix + QLatin1String("-normal.*")));
        return icon;
    }
    const QPixmap clicked = addStateImages(icon, normal, QStringLiteral("-normal"), QIcon::Off, load, false);
    // There is no existence check here, so a missing or unreadable checked PNG gives no warning.
    const QPixmap checked = load(QStringLiteral("-checked"));
    if (checked.isNull())
        icon.addPixmap(clicked, QIcon::Active, QIcon::On);
    else
        addStateImages(icon, checked, QStringLiteral("-checked"), QIcon::On, load, false);
    return icon;
}

}  // namespace

QIcon iconByPrefixAbs(const QString& prefix, const QSize& size, bool warn)
{
    // An empty prefix gives a null icon without a warning.
    if (prefix.isEmpty())
        return QIcon();
    // The scale is read once, so every state of one icon is rendered at the same scale.
    const double scale = styleScale();
    if (QFile::exists(prefix + QLatin1String("-normal.svg")))
        return svgFamilyIcon(prefix, size, scale, warn);
    return pngFamilyIcon(prefix, size, scale, warn);
}

}  // namespace Orvel::Style
