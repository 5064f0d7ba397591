/*
 * Answers Qt style hints for the classic and modern levels. Each level's function handles
 * SH_WindowFrame_Mask itself and then defers to sharedStyleHint; the modern one also enables
 * left-click absolute scroll positioning. A hint that none of these list yields no value, and the
 * class's styleHint then asks QCommonStyle. The mask hint writes into a QStyleHintReturnMask only
 * when the caller passes one, yet reports 1 either way.
 */
#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/OrvelStyle.h"

#include "orvellib/style/metrics/MetricRules.h"
#include "orvellib/style/metrics/MetricValues.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/StyleDrawing.h"

#include <QFormLayout>
#include <QStyleOption>

namespace Orvel::Style {
namespace {

// The hints every level answers alike.
std::optional<int> sharedStyleHint(QStyle::StyleHint hint, const DrawContext& c)
{
    switch (hint) {
    case QStyle::SH_ScrollBar_MiddleClickAbsolutePosition:
    case QStyle::SH_Slider_SnapToValue:
    case QStyle::SH_PrintDialog_RightAlignButtons:
    case QStyle::SH_FontDialog_SelectAssociatedText:
    case QStyle::SH_Menu_AllowActiveAndDisabled:
    case QStyle::SH_MenuBar_AltKeyNavigation:
    case QStyle::SH_ComboBox_ListMouseTracking:
    case QStyle::SH_Menu_MouseTracking:
    case QStyle::SH_MenuBar_MouseTracking:
    case QStyle::SH_ItemView_ChangeHighlightOnFocus:
    case QStyle::SH_TitleBar_NoBorder:
    case QStyle::SH_Slider_StopMouseOverSlider:
    case QStyle::SH_ToolBox_SelectedPageTitleBold:
    case QStyle::SH_TitleBar_AutoRaise:
    case QStyle::SH_ItemView_ShowDecorationSelected:
    case QStyle::SH_ItemView_ArrowKeysNavigateIntoChildren:
        return 1;
    case QStyle::SH_Slider_AbsoluteSetButtons:
    case QStyle::SH_Slider_PageSetButtons:
        return Qt::LeftButton;
    case QStyle::SH_MainWindow_SpaceBelowMenuBar:
    case QStyle::SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    case QStyle::SH_FormLayoutWrapPolicy:
        return QFormLayout::DontWrapRows;
    case QStyle::SH_ComboBox_Popup: {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(c.option);
        // The popup hint is set only for a combo box option that is not editable; no combo option,
        // or an editable one, gives 0.
        return combo && !combo->editable ? 1 : 0;
    }
    case QStyle::SH_ToolButton_PopupDelay:
        return Metrics::ToolButtonPopupDelay;
    case QStyle::SH_DialogButtonLayout:
        return Metrics::DialogButtonLayoutKde;
    case QStyle::SH_MessageBox_TextInteractionFlags:
        return Metrics::MessageBoxTextInteraction;
    case QStyle::SH_FormLayoutFieldGrowthPolicy:
        return Metrics::FormFieldGrowth;
    case QStyle::SH_FormLayoutFormAlignment:
        return Metrics::FormAlignment;
    case QStyle::SH_FormLayoutLabelAlignment:
        return Metrics::FormLabelAlignment;
    default:
        return std::nullopt;
    }
}

QStyleHintReturnMask* maskReturn(QStyleHintReturn* returnData)
{
    // Null unless returnData is a QStyleHintReturnMask of a matching version, so callers must
    // check the result before writing a region.
    return qstyleoption_cast<QStyleHintReturnMask*>(returnData);
}

bool isComplexOption(const QStyleOption* option)
{
    return qstyleoption_cast<const QStyleOptionComplex*>(option) != nullptr;
}

// The option's rectangle without the pixels of its rounded window corners.
QRegion cornerCutMask(const QRect& r)
{
    // Example: for a 100x50 rect at the origin, right() is 99 and bottom() is 49. The steps remove
    // (0,0), (1,0), (98,0), (99,0), (0,1), (99,1), (0,49) and (99,49): three pixels at each top
    // corner and one at each bottom corner.
    QRegion mask(r);
    mask -= QRegion(r.left(), r.top(), 2, 1);
    mask -= QRegion(r.right() - 1, r.top(), 2, 1);
    mask -= QRegion(r.left(), r.top() + 1, 1, 1);
    mask -= QRegion(r.right(), r.top() + 1, 1, 1);
    mask -= QRegion(r.left(), r.bottom(), 1, 1);
    mask -= QRegion(r.right(), r.bottom(), 1, 1);
    return mask;
}

}  // namespace

std::optional<int> classicStyleHint(QStyle::StyleHint hint, const DrawContext& c, QStyleHintReturn* returnData)
{
    if (hint == QStyle::SH_WindowFrame_Mask) {
        // With a mask return and an option, complex options get an empty region and all others get
        // the corner-cut rect. The hint returns 1 even when nothing was written.
        if (auto* mask = maskReturn(returnData); mask && c.option)
            mask->region = isComplexOption(c.option) ? QRegion() : cornerCutMask(c.option->rect);
        return 1;
    }
    return sharedStyleHint(hint, c);
}

std::optional<int> modernStyleHint(QStyle::StyleHint hint, const DrawContext& c, QStyleHintReturn* returnData)
{
    switch (hint) {
    case QStyle::SH_WindowFrame_Mask:
        // Only complex options get the rounded mask. A null option fails the complex check, since
        // qstyleoption_cast of null yields null, so the region is left untouched.
        if (auto* mask = maskReturn(returnData); mask && isComplexOption(c.option))
            mask->region = roundedMaskRegion(c.option->rect);
        return 1;
    case QStyle::SH_ScrollBar_LeftClickAbsolutePosition:
        return 1;
    default:
        return sharedStyleHint(hint, c);
    }
}

int OrvelStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    // DrawContext gets null in its third slot, as in pixelMetric. Any value from the classic
    // hints, 0 included, is final.
    if (const auto value = classicStyleHint(hint, DrawContext(this, option, nullptr, widget), returnData))
        return *value;
    return QCommonStyle::styleHint(hint, option, widget, returnData);
}

// The modern levels pass unlisted hints straight to Qt's common style.
int ModernStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    if (const auto value = modernStyleHint(hint, DrawContext(this, option, nullptr, widget), returnData))
        return *value;
    return QCommonStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace Orvel::Style
