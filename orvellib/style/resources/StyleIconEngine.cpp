/*
 * An icon engine that records the style resource folder and scale it loaded with. Before each
 * paint, size or pixmap query it compares them with the current ones and reloads its icon when
 * either has changed. loadIconForEngine does the lookup, first in the style's own folder and then
 * in the fallback style folders. The engine keeps the name and requested size so it can repeat
 * that lookup.
 */
#include "orvellib/style/resources/StyleIconEngine.h"

#include "orvellib/style/resources/IconByPrefixAbs.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/StyleTable.h"

namespace Orvel::Style {
namespace {

// Folders tried, in order, after the style's own folder, when an icon is
// missing there: the application style's row names them; a style outside the
// table falls back to the classic folder.
IconFallbacks fallbackStyles()
{
    const StyleRow* row = applicationStyleRow();
    return row ? row->iconFallbacks : IconFallbacks {"OrvelStyle"};
}

}  // namespace

QIcon loadIconForEngine(const QString& name, const QSize& size)
{
    QIcon icon = iconByPrefixAbs(styleResourceFolder() + name, size, false);
    for (const char* style : fallbackStyles()) {
        // The search stops at the first icon found or at a null entry, so a fallback list may end
        // with a null pointer.
        if (!icon.isNull() || !style)
            break;
        // Each fallback is looked up under the ":/Styles/<style>/" resource folder, joined with
        // the same name.
        icon = iconByPrefixAbs(QStringLiteral(":/Styles/%1/").arg(QLatin1String(style)) + name, size, false);
    }
    if (icon.isNull())
        qWarning("Style::loadIconForEngine('%s') is failed\n", qPrintable(name));
    return icon;
}

StyleIconEngine::StyleIconEngine(const QString& name, const QSize& size)
    : styleResourcePath(styleResourceFolder())
    , name(name)
    , icon(loadIconForEngine(name, size))
    , scale(styleScale())
    , size(size)
{
}

void StyleIconEngine::reloadIfStyleChanged()
{
    const QString folder = styleResourceFolder();
    const double currentScale = styleScale();
    // The scale is compared exactly; any change in value, however small, triggers a reload.
    if (folder == styleResourcePath && currentScale == scale)
        return;
    styleResourcePath = folder;
    scale = currentScale;
    // The reload uses the size given at construction, not the size of the current query.
    icon = loadIconForEngine(name, size);
}

void StyleIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    reloadIfStyleChanged();
    icon.paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize StyleIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    reloadIfStyleChanged();
    return icon.actualSize(size, mode, state);
}

QPixmap StyleIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    reloadIfStyleChanged();
    return icon.pixmap(size, mode, state);
}

QIconEngine* StyleIconEngine::clone() const
{
    // The copy keeps the current folder, scale and icon, so the clone reloads only after a later
    // style change.
    return new StyleIconEngine(*this);
}

}  // namespace Orvel::Style
