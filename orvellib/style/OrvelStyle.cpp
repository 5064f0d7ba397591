/*
 * Implements the shared base of the style family. Construction sets the name and resource folder;
 * the palettes are read from that folder on first use and kept for the style's life. Standard
 * icons are replaced by the family's own where a matching resource exists, and layout spacing
 * comes from a fixed table of control pairs. Skin images load through the global pixmap cache with
 * fallback folders, and the text-extent cache is emptied whenever the application's font database
 * changes.
 */
#include "orvellib/style/OrvelStyle.h"

#include "orvellib/style/animation/ProgressAnimation.h"
#include "orvellib/style/metrics/TextExtentCache.h"
#include "orvellib/style/resources/IconByPrefix.h"
#include "orvellib/style/resources/PaletteFile.h"
#include "orvellib/style/resources/PixmapLoading.h"
#include "orvellib/style/resources/StyleResources.h"
#include "orvellib/style/StyleTable.h"
#include "orvellib/style/WidgetProperties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPixmapCache>
#include <QStyleOption>

namespace Orvel::Style {
namespace {

// Maps the standard pixmaps the family supplies to icon name prefixes; nullptr leaves the icon to
// QCommonStyle.
const char* ownStandardIconName(QStyle::StandardPixmap icon)
{
    switch (icon) {
    case QStyle::SP_MessageBoxInformation:
        return "std/MessageBoxInformation";
    case QStyle::SP_MessageBoxWarning:
        return "std/MessageBoxWarning";
    case QStyle::SP_MessageBoxCritical:
        return "std/MessageBoxCritical";
    case QStyle::SP_MessageBoxQuestion:
        return "std/MessageBoxQuestion";
    case QStyle::SP_FileDialogToParent:
        return "std/to_parent";
    case QStyle::SP_FileDialogNewFolder:
        return "std/new_folder";
    case QStyle::SP_FileDialogDetailedView:
        return "std/view_detail";
    case QStyle::SP_FileDialogContentsView:
        return "std/view_thumb";
    case QStyle::SP_FileDialogListView:
        return "std/view_list";
    case QStyle::SP_ArrowBack:
        return "std/arrow_back";
    case QStyle::SP_ArrowForward:
        return "std/arrow_forward";
    default:
        return nullptr;
    }
}

// ControlType values are single bits, so a flag test tells membership of the set.
bool isOneOf(QSizePolicy::ControlType control, QSizePolicy::ControlTypes set)
{
    return set.testFlag(control);
}

// Skin images missing from the application style's folder come first from
// the dark classic folder when its row takes the dark skins, then from the
// classic folder.
bool fallsBackToDarkSkins()
{
    // Without a row for the application style only the classic folder is used as fallback.
    const StyleRow* row = applicationStyleRow();
    return row && row->skins == SkinFamily::Dark;
}

// A folder that lacks the image is passed over without trying to load it, so a
// skin found only in a fallback folder logs nothing.
bool loadAndCache(const QString& path, const QString& key, QPixmap& out)
{
    // On failure nothing is cached; loadSkinPixmap resets out after its last folder fails.
    if (!QFileInfo::exists(path) || !pixmapFromFile(out, path))
        return false;
    QPixmapCache::insert(key, out);
    return true;
}

}  // namespace

OrvelStyle::OrvelStyle()
    : textExtents_(std::make_unique<TextExtentCache>())
    , progress_(std::make_unique<ProgressAnimation>(this))
{
    // Subclass constructors call setIdentity again afterwards and the last call wins, so this name
    // holds only for a plain OrvelStyle.
    setIdentity("OrvelStyle");
    registerStyleResources();
    // A font added to or removed from the application can change what a
    // font's name stands for, and so its measures.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::fontDatabaseChanged, this, [this] { textExtents_->clear(); });
}

// Defined here, where ProgressAnimation and TextExtentCache are complete, as their unique_ptr
// deletion requires.
OrvelStyle::~OrvelStyle() = default;

void OrvelStyle::setIdentity(const char* name)
{
    setObjectName(QLatin1String(name));
    // Example: "ModernGray" gives ":/Styles/ModernGray/".
    setProperty(WidgetProperty::resourcePath, QStringLiteral(":/Styles/%1/").arg(QLatin1String(name)));
}

TextExtentCache& OrvelStyle::textExtents() const
{
    return *textExtents_;
}

bool OrvelStyle::isModern() const
{
    return false;
}

StyleLevel OrvelStyle::level() const
{
    return StyleLevel::Classic;
}

QString OrvelStyle::resourcePath() const
{
    return property(WidgetProperty::resourcePath).toString();
}

QPalette OrvelStyle::standardPalette() const
{
    // Read from the folder current at the first call and never reread, so setIdentity must come
    // first, as subclass constructors ensure.
    if (!standardPalette_)
        standardPalette_ = std::make_unique<QPalette>(
            loadStandardPaletteFile(resourcePath() + QLatin1String("Standard.palette")));
    return *standardPalette_;
}

const ExtendedColorMap* OrvelStyle::extendedPalette() const
{
    // Read once in the same way, from the folder current at the first call.
    if (!extendedColors_)
        extendedColors_ = std::make_unique<ExtendedColorMap>(
            loadExtendedPaletteFile(resourcePath() + QLatin1String("Extended.palette")));
    return extendedColors_.get();
}

QIcon OrvelStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (const char* name = ownStandardIconName(icon)) {
        const QIcon own = iconByPrefix(QLatin1String(name), QSize(-1, -1));
        if (!own.isNull()) {
            // Remember the name so that polishing under another style reloads it.
            if (auto* button = qobject_cast<const QAbstractButton*>(widget))
                const_cast<QAbstractButton*>(button)->setProperty(WidgetProperty::icon, QLatin1String(name));
            return own;
        }
    }
    return QCommonStyle::standardIcon(icon, option, widget);
}

QPixmap OrvelStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
    // When active and disabled window text share a colour, the active icon is rendered as
    // selected; without an option the mode is kept.
    if (mode == QIcon::Active && option
        && option->palette.color(QPalette::Active, QPalette::WindowText)
            == option->palette.color(QPalette::Disabled, QPalette::WindowText))
        mode = QIcon::Selected;
    return QCommonStyle::generatedIconPixmap(mode, pixmap, option);
}

int OrvelStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                              Qt::Orientation orientation, const QStyleOption*, const QWidget*) const
{
    using CP = QSizePolicy;
    // Rules are tried in order and the first match wins. Example: Label then CheckBox gives 6,
    // before the horizontal check-box rule's 8 is reached; anything before a ButtonBox gives 11,
    // ahead of the push-button rule.
    const bool vertical = orientation == Qt::Vertical;
    if (control2 == CP::ButtonBox)
        return 11;
    if (isOneOf(control1, CP::ButtonBox | CP::PushButton) || isOneOf(control2, CP::ButtonBox | CP::PushButton))
        return vertical ? 9 : 10;
    if (control1 == CP::Label
        && isOneOf(control2,
                   CP::DefaultType | CP::CheckBox | CP::ComboBox | CP::Label | CP::LineEdit | CP::RadioButton
                       | CP::Slider | CP::SpinBox | CP::ToolButton))
        return 6;
    // Tight vertical stacking of check boxes and radio buttons: 2, or 1 between two radio buttons.
    if (vertical) {
        if ((control1 == CP::CheckBox && isOneOf(control2, CP::CheckBox | CP::RadioButton))
            || (control1 == CP::RadioButton && control2 == CP::CheckBox))
            return 2;
        if (control1 == CP::RadioButton && control2 == CP::RadioButton)
            return 1;
    } else if (isOneOf(control2, CP::CheckBox | CP::RadioButton)) {
        return 8;
    }
    // Frames, group boxes and tab widgets on either side get 11; every remaining pair gets 6.
    const CP::ControlTypes framed = CP::Frame | CP::GroupBox | CP::TabWidget;
    if (isOneOf(control1, framed) || isOneOf(control2, framed))
        return 11;
    return 6;
}

bool OrvelStyle::loadSkinPixmap(const char* name, QPixmap& out) const
{
    const QString relative = QString::fromUtf8(name);
    // The key is the path in the style's own folder even when the image comes from a fallback, so
    // the next call finds it in the cache without searching again.
    const QString key = resourcePath() + relative;
    if (QPixmapCache::find(key, &out))
        return true;
    if (loadAndCache(key, key, out))
        return true;
    if (fallsBackToDarkSkins() && loadAndCache(QLatin1String(":/Styles/DarkStyle/") + relative, key, out))
        return true;
    if (loadAndCache(QLatin1String(":/Styles/OrvelStyle/") + relative, key, out))
        return true;
    // A miss is not cached, so each call repeats the search through all folders.
    out = QPixmap();
    return false;
}

QPixmap OrvelStyle::emptyPattern(int cell) const
{
    // The key uses the requested cell before adjustment, so a cell below 1 is cached under its own
    // number.
    const QString key = resourcePath() + QLatin1String("emptyPattern_") + QString::number(cell);
    QPixmap pattern;
    if (QPixmapCache::find(key, &pattern))
        return pattern;
    if (cell < 1)
        cell = qRound(3 * scale_);
    QImage image(2 * cell, 2 * cell, QImage::Format_RGB32);
    const QRgb grey = qRgb(204, 204, 204);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = ((x / cell) + (y / cell)) % 2 ? grey : white;
    }
    pattern = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pattern);
    return pattern;
}

}  // namespace Orvel::Style
