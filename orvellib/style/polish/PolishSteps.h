#pragma once

#include <QColor>

class QObject;
class QWidget;

// The polishing steps the three drawing levels share.
namespace Orvel::Style::PolishSteps {

// Top-bar frame: no margins, no frame, Window in every colour group replaced
// by window; WindowText by white when whiteText. The widget fills its
// background itself.
void applyTopBar(QWidget* widget, const QColor& window, bool whiteText);
// A button named by "orvelIcon" gets that icon when it has none, and a shaped
// button gets its icon size from "orvelIconSize" or the icon's natural size.
void applyButtonIcon(QWidget* widget);

// Classes whose widgets need hover tracking to see State_MouseOver. The
// classic set includes tool buttons and the class-name widgets; the modern
// set adds tree and list views.
bool isClassicHoverWidget(const QWidget* widget);
bool isModernHoverWidget(const QWidget* widget);
// Widgets known to the style only by their class names.
bool isClassNameWidget(const QWidget* widget);
// Hover tracking is switched off again for these when a style is removed;
// tool buttons keep it.
bool losesHoverOnUnpolish(const QWidget* widget);

// Menu bars, tool bars and direct children of tool bars take the given
// background role; with toolBoxes also tool boxes.
void setBarBackgroundRole(QWidget* widget, int role, bool toolBoxes);
// Progress bars report Show, Hide and Destroy to the filter, or stop to.
void watchProgressBar(QWidget* widget, QObject* filter);
void unwatchProgressBar(QWidget* widget, QObject* filter);

// Sets the weight of the widget's font.
void setFontWeight(QWidget* widget, int weight);

// Window's brush of the Active, Inactive and Disabled groups becomes Base.
void useBaseAsWindow(QWidget* widget);

}  // namespace Orvel::Style::PolishSteps
